/*
 * Switches the shop between its tabs and binds the cards to the catalogue. The tab buttons and
 * InitShop's outside callers take the same path: the label bar changes its selected button, then
 * the views and labels follow the index.
 */
#include "shop/shop_ui.h"

#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "menu/shell/mng_menu.h"
#include "shop/shop_card.h"

namespace qm {

QM_COMPONENT(ShopLabelTab);
QM_COMPONENT(ShopUI);
QM_COMPONENT(ShopGoldTab);

void ShopLabelTab::Describe(Schema<ShopLabelTab>& schema) {
  schema.Base<TabStateMachine>().Field("tabBtnSprites", &ShopLabelTab::tabBtnSprites);
}

void ShopLabelTab::Enter(const Ref<Node>& state) {
  TabStateMachine::Enter(state);
  // Picture 0 marks the selected button and 1 the one being left; `at` throws if the list is
  // shorter.
  state->Get<Image>()->SetPicture(tabBtnSprites.at(0));
}

void ShopLabelTab::Exit() {
  // Done before the base's Exit, while currentState still names the button being left.
  if (currentState) currentState->Get<Image>()->SetPicture(tabBtnSprites.at(1));
  TabStateMachine::Exit();
}

void ShopUI::Tab::Describe(Schema<Tab>& schema) {
  schema.Field("index", &Tab::index)
      .Field("button", &Tab::button)
      .Field("view", &Tab::view)
      .Field("label", &Tab::label);
}

void ShopUI::Describe(Schema<ShopUI>& schema) {
  schema.Field("Tab", &ShopUI::tabs).Field("labelTab", &ShopUI::labelTab);
  schema.Handler("OnClickItemsTab", &ShopUI::OnClickItemsTab).Handler("OnClickChestTab", &ShopUI::OnClickChestTab);
  schema.Handler("OnClickCoinTab", &ShopUI::OnClickCoinTab).Handler("OnClickTicketsTab", &ShopUI::OnClickTicketsTab);
}

void ShopUI::InitShop(int tabIndex) {
  const auto chosen = std::ranges::find(tabs, tabIndex, &Tab::index);
  // Returns before anything is changed, so an unknown index cannot leave all the views hidden.
  if (chosen == tabs.end()) return;
  labelTab->ChangeState(chosen->button);
  for (const Tab& tab : tabs) {
    tab.view->SetActive(tab.index == tabIndex);
    tab.label->SetActive(tab.index == tabIndex);
  }
}

void ShopUI::OnEnable() {
  Menu().SetNameTab(Localize("Menu", "menu_shop"));
  // A tab chosen before the shop was enabled is kept.
  if (!labelTab->CurrentState()) OnClickItemsTab();
  // The exchange yields the old flag: false the first time, which binds the cards, and true from
  // then on.
  if (!std::exchange(hasInit, true)) BindCards();
}

void ShopUI::BindCards() const {
  for (const Tab& tab : tabs) BindShopCards(*tab.view, *Database().defaultItems);
}

}  // namespace qm
