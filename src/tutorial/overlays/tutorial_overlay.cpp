/*
 * Lines the pieces of a guided overlay up with real controls by going through screen space, and
 * ends the tutorial once. PlaceOver and FitOver place a piece immediately and hand the target to
 * its TutorialFocus, if it has one, which repeats the placing in each LateUpdate. A focus that was
 * handed nothing looks its target up by path instead. Close and OnDestroy both lead to
 * EndTutorial, where `ended` keeps the second call from clearing the flag of a later tutorial.
 */
#include "tutorial/overlays/tutorial_overlay.h"

#include <ranges>

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "menu/shell/left_menu.h"
#include "menu/shell/mng_menu.h"
#include "tutorial/framework/event_manager.h"

namespace qm {

namespace {

constexpr std::string_view kHoldLayer = "hold";

// The offset is added in world space and then brought into the target's own. On an unrotated
// target scaled by 2, an offset of 4 becomes 2 local units, which the way to the screen scales up
// again.
void Place(Node& piece, const NodeRef& target, Vec2 offset) {
  // The middle of what it shows, which for a figure of the battle is where it stands.
  const Vec2 middle = target->LocalRect().Center() + target->ToLocal(Vec2(target->Position()) + offset);
  piece.SetPosition(ScreenToWorldOf(*piece.Parent(), LocalToScreen(*target) * middle));
}

void Fit(Node& piece, const NodeRef& target, float padding) {
  const Rect onScreen = ScreenRect(target);
  Node& parent = *piece.Parent();
  const Vec2 low = parent.ToLocal(ScreenToWorldOf(parent, onScreen.min));
  const Vec2 high = parent.ToLocal(ScreenToWorldOf(parent, onScreen.max));
  // The absolute value is needed because an axis may run the other way on the screen. Dividing by
  // the scale comes before the padding: 200 units across at scale 2 with a padding of 12 give 100
  // + 24 = 124.
  piece.SetSize(glm::abs(high - low) / piece.Scale() + Vec2(2 * padding));
}

}  // namespace

// What it shows may still be sliding into place, so the piece keeps following it.
void TutorialOverlay::PlaceOver(Node& piece, const NodeRef& target, Vec2 offset) {
  // Place converts through the parent, so a piece without one cannot be placed and is left alone.
  if (!target || !piece.Parent()) return;
  Place(piece, target, offset);
  if (const auto focus = piece.Get<TutorialFocus>()) focus->Follow(target, /*fit=*/false, offset);
}

void TutorialOverlay::FitOver(Node& piece, const NodeRef& target, float padding) {
  if (!target || !piece.Parent()) return;
  Place(piece, target, {});
  Fit(piece, target, padding);
  // From the next LateUpdate on, the focus sizes the piece with its own padding field.
  if (const auto focus = piece.Get<TutorialFocus>()) focus->Follow(target, /*fit=*/true);
}

void TutorialOverlay::Press(const NodeRef& target) {
  if (!target) return;
  if (const auto button = target->GetInChildren<Button>()) button->Click();
}

void TutorialOverlay::PlaceOnTab(Node& mask, Node& button, Ref<MenuTabIcon> LeftMenu::* tab) {
  if (!MngMenu::Instance) return;
  const auto& bar = Menu().GetLeftMenu();
  if (!bar || !(bar.Get()->*tab)) return;
  FitOver(mask, bar.Get()->*tab);
  FitOver(button, bar.Get()->*tab);
}

Ref<Node> TutorialOverlay::FindBelow(const Node& node, std::string_view name) {
  for (Node& child : node.Children()) {
    // A child is tested before its descendants, and those before the next child, so a match deep
    // in the first child wins over the second child itself. The starting node is not tested.
    if (child.Name() == name) return child;
    if (Ref<Node> found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

void TutorialOverlay::OnDestroy() { EndTutorial(); }

void TutorialOverlay::HoldTaps(bool hold) {
  if (const Ref<Node> layer = FindBelow(GetNode(), kHoldLayer)) layer->SetActive(hold);
}

// A lesson that ends without going, as one whose last step hands over to a screen that may refuse it, leaves that
// screen to the player.
void TutorialOverlay::EndTutorial() {
  HoldTaps(false);
  // The exchange stands first, so the overlay counts as ended even when it does not hold the flag.
  if (std::exchange(ended, true) || !HoldsRunningFlag()) return;
  Tutorials().EndTutorial();
}

void TutorialOverlay::Close(float delay) {
  // Clears the flag now and not after `delay`; the OnDestroy that follows then finds the tutorial
  // ended.
  EndTutorial();
  GetNode().Destroy(delay);
}

void PauseGame() { Time::SetScale(0); }
void ResumeGame() { Time::SetScale(1); }

}  // namespace qm

namespace qm {

QM_COMPONENT(TutorialFocus);

void TutorialFocus::Describe(Schema<TutorialFocus>& schema) {
  schema.Field("target", &TutorialFocus::target).Field("padding", &TutorialFocus::padding);
  schema.Field("fitSize", &TutorialFocus::fitSize);
}

Ref<Node> TutorialFocus::FindVisible(std::string_view path) {
  std::vector<std::string_view> names;
  for (const auto part : std::views::split(path, '/')) names.emplace_back(part.begin(), part.end());
  if (names.empty()) return nullptr;

  // Compares from the end of the path upwards and lets other nodes lie between the names:
  // `details/play` matches a `play` inside a `row` inside `details`.
  const auto matches = [&](const Node& node) {
    if (node.Name() != names.back()) return false;
    const Node* above = node.Parent();
    for (auto name = names.rbegin() + 1; name != names.rend(); ++name) {
      while (above && above->Name() != *name) above = above->Parent();
      if (!above) return false;
      above = above->Parent();
    }
    return true;
  };
  Ref<Node> found;
  detail::VisitActive([&](Component& component) {
    if (matches(component.GetNode())) found = component.GetNode();
    return static_cast<bool>(found);
  });
  return found;
}

void TutorialFocus::OnEnable() {
  // A named target is looked up afresh at each appearance, since the screen may have been rebuilt.
  // A node given through Follow is kept when there is no path to find it again.
  if (!target.empty()) found = nullptr;
}

void TutorialFocus::Follow(const NodeRef& node, bool fit, Vec2 offset) {
  found = node;
  fitSize = fit;
  followOffset = offset;
}

void TutorialFocus::LateUpdate() {
  // Tried again in each frame until the control is there, so the focus may appear before its
  // target.
  if (!found && !target.empty()) found = FindVisible(target);
  if (!found || !GetNode().Parent()) return;
  Place(GetNode(), found, followOffset);
  if (fitSize) Fit(GetNode(), found, padding);
}

}  // namespace qm
