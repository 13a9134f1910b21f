#include "tutorial/overlays/tutorial_overlay.h"

#include <ranges>

#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tutorial/framework/event_manager.h"

namespace qm {

void TutorialOverlay::PlaceOver(Node& piece, const NodeRef& target, Vec2 offset) {
  if (!target || !piece.Parent()) return;
  const Vec2 onScreen = LocalToScreen(*target) * target->ToLocal(Vec2(target->Position()) + offset);
  piece.SetPosition(ScreenToWorldOf(*piece.Parent(), onScreen));
}

void TutorialOverlay::FitOver(Node& piece, const NodeRef& target, float padding) {
  if (!target || !piece.Parent()) return;
  PlaceOver(piece, target);
  const Rect onScreen = ScreenRect(target);
  Node& parent = *piece.Parent();
  const Vec2 low = parent.ToLocal(ScreenToWorldOf(parent, onScreen.min));
  const Vec2 high = parent.ToLocal(ScreenToWorldOf(parent, onScreen.max));
  piece.SetSize(glm::abs(high - low) / piece.Scale() + Vec2(2 * padding));
}

void TutorialOverlay::Press(const NodeRef& target) {
  if (!target) return;
  if (const auto button = target->GetInChildren<Button>()) button->Click();
}

void TutorialOverlay::OnDestroy() { EndTutorial(); }

void TutorialOverlay::EndTutorial() {
  if (std::exchange(ended, true)) return;
  Tutorials().EndTutorial();
}

void TutorialOverlay::Close(float delay) {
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

void TutorialFocus::LateUpdate() {
  if (target.empty()) return;
  if (!found) found = FindVisible(target);
  if (!found || !GetNode().Parent()) return;
  if (fitSize) {
    TutorialOverlay::FitOver(GetNode(), found, padding);
  } else {
    TutorialOverlay::PlaceOver(GetNode(), found);
  }
}

}  // namespace qm
