/*
 * Loads the kit's scene with game time stopped and checks, by asking which node a point hits, that
 * an open popup takes the taps meant for the screen behind it, and that its animations still run
 * to their end.
 */
#include "engine/animation/animator.h"
#include "engine/ui/hit_test.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using KitTest = EngineTest;

Ref<Node> HitAtMiddleOf(const NodeRef& node) { return NodeAt(ScreenRect(node).Center()); }

TEST_F(KitTest, APopupCoversTheScreenAndFadesAwayWhileTheGameIsPaused) {
  const Node& kit = Scenes::LoadNow("Kit");
  const auto back = kit.FindChild("screen/content/balances/back");
  const auto popup = kit.FindChild("popup");
  const auto panel = popup->FindChild("panel");
  Time::SetScale(0);
  Run(0.3);
  // Shows that the button can be hit before the popup opens, so the later miss is the popup's
  // doing.
  EXPECT_EQ(HitAtMiddleOf(back), back);

  popup->SetActive(true);
  Run(0.3);
  EXPECT_EQ(HitAtMiddleOf(back), popup->FindChild("dim"));
  EXPECT_EQ(HitAtMiddleOf(panel->FindChild("close")), panel->FindChild("close"));
  EXPECT_EQ(panel->Scale(), Vec2(1));
  EXPECT_EQ(panel->Get<CanvasGroup>()->Opacity(), 1);

  popup->Get<Animator>()->Play("Off");
  Run(0.2);
  EXPECT_EQ(panel->Get<CanvasGroup>()->Opacity(), 0);
}

}  // namespace
}  // namespace qm
