/*
 * Marks the selected tab of the side menu and slides the menu in and out. LeftMenu turns the state
 * machine's enter and exit signals into calls on the tab's MenuTabIcon, which moves and recolors
 * its parts. Each tab node therefore needs that component.
 */
#include "menu/shell/left_menu.h"

#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr float kSelectedShift = 17;
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr Color kRestingName{0.6235294f, 0.8862746f, 1, 1};

}  // namespace

QM_COMPONENT(MenuTabIcon);
QM_COMPONENT(LeftMenu);

void MenuTabIcon::Describe(Schema<MenuTabIcon>& schema) {
  schema.Field("icon", &MenuTabIcon::icon).Field("highLight", &MenuTabIcon::highLight);
  schema.Field("tabName", &MenuTabIcon::tabName);
}

void MenuTabIcon::OnSelected() {
  Shift(kSelectedShift);
  highLight->SetColor(kWhite);
  tabName->SetColor(kWhite);
}

void MenuTabIcon::OnDeselected() {
  // Undoes the shift of OnSelected relative to the present place, so the two must alternate: x 100
  // goes to 117 and back to 100, but two selections in a row would end at 134.
  Shift(-kSelectedShift);
  highLight->SetColor(kClearWhite);
  tabName->SetColor(kRestingName);
}

void MenuTabIcon::Shift(float distance) {
  for (Node* part : {icon.Get(), &tabName->GetNode()}) {
    part->SetAnchoredPosition(part->AnchoredPosition() + Vec2(distance, 0));
  }
}

void LeftMenu::Describe(Schema<LeftMenu>& schema) {
  schema.Base<TabStateMachine>().Field("animator", &LeftMenu::animator).Field("battleTab", &LeftMenu::battleTab);
  schema.Field("plantsTab", &LeftMenu::plantsTab).Field("storageTab", &LeftMenu::storageTab);
  schema.Field("shopTab", &LeftMenu::shopTab).Field("laboratoryTab", &LeftMenu::laboratoryTab);
}

void LeftMenu::OnCreate() {
  OnStateEntered.Connect(this, [](const Ref<Node>& tab) { tab->Get<MenuTabIcon>()->OnSelected(); });
  OnStateExited.Connect(this, [](const Ref<Node>& tab) { tab->Get<MenuTabIcon>()->OnDeselected(); });
}

void LeftMenu::Hide() {
  // The animation plays only when the flag changes, so repeated calls do not restart it.
  if (!std::exchange(hidden, true)) animator->Play("HideLeftMenu");
}

void LeftMenu::Show() {
  // Returns to the battle tab on each call, even if the menu was not hidden.
  ChangeState(battleTab);
  if (std::exchange(hidden, false)) animator->Play("ShowLeftMenu");
}

}  // namespace qm
