/*
 * Swipes are fed to a blade as pointer input, one point a frame, and dummies count the damage that
 * reaches them. The blade deals 1, so a dummy's total is its number of hits. Points are given in
 * world units and turned into screen positions by the camera, so the input takes the same road as
 * a finger's. The tests cover fast passes, resting, the blade's limit and a pause during a slice.
 */
#include "battle/combat/damageable.h"
#include "battle/leaves/blade_controller.h"
#include "core/smart_pool.h"
#include "engine/draw/camera.h"
#include "engine/ui/input.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using enum PointerInput::Kind;

struct Dummy : Component, Damageable {
  void TakeDamage(int damage, HitFlags /*flags*/, const DamageCallback& /*callback*/,
                  const DamageCallback& /*tracking*/) override {
    // Only the amount is summed. The callbacks are not called, so nothing that depends on an
    // answer from the target happens here.
    taken += damage;
  }
  int taken = 0;
};

/// A blade that deals 1, without a battle.
class BladeTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch();
    field = Data().GetNode().AddChild("field");
    field->Add<SmartPool>();
    blade = Template("battle/leaves/blade").Instantiate<BladeController>(field);
    Arm(10);
  }
  // The blade is off while it receives its damage and time, then goes on again, so each arming is
  // a new activation even if the blade was active before.
  void Arm(float seconds) {
    blade->SetActive(false);
    blade->SetupData(1, seconds);
    blade->SetActive(true);
  }
  Ref<Dummy> Stand(float x, std::string tag = "enemy") {
    Node& node = field->AddChild("dummy");
    node.SetTag(std::move(tag));
    node.SetPosition(Vec2(x, 0));
    node.Add<Collider>();
    return node.Add<Dummy>();
  }
  // The frame runs right after the input, so two points never fall into the same frame.
  void Point(PointerInput::Kind kind, Vec2 point) {
    Input::Feed(PointerInput{kind, Camera::WorldToScreen(point)});
    session.Frame();
  }
  /// One frame for each point.
  void Swipe(const std::vector<Vec2>& way) {
    // `way` must hold at least one point. The release repeats the last point and so adds no
    // movement.
    Point(Press, way.front());
    for (const Vec2 point : way | std::views::drop(1)) Point(Move, point);
    Point(Release, way.back());
  }
  static auto Strokes() { return std::ranges::count(HeardSounds(), "battle/slash"); }

  Ref<Node> field;
  Ref<BladeController> blade;
};

TEST_F(BladeTest, EachPassHitsEveryEnemyOnItsWayHoweverFast) {
  const Ref<Dummy> first = Stand(-1), second = Stand(2), bystander = Stand(0.5f, "plant");
  // One frame carries the blade from -4 to 4, across both enemies without stopping on either, so
  // the whole segment has to be tested. The step to 5 meets nobody, and the way back is the second
  // pass.
  Swipe({{-4, 0}, {4, 0}, {5, 0}, {-4, 0}});
  EXPECT_EQ(first->taken, 2);
  EXPECT_EQ(second->taken, 2);
  EXPECT_EQ(bystander->taken, 0);
  EXPECT_EQ(Strokes(), 2);
}

TEST_F(BladeTest, ARestingBladeCutsNothingAndAnUprightSwipeIsNoStroke) {
  const Ref<Dummy> enemy = Stand(0);
  Swipe({{0, 0}, {0, 0}, {0, 0}});
  EXPECT_EQ(enemy->taken, 0);
  // Movement straight down still cuts, but makes no slash sound.
  Swipe({{0, 3}, {0, -3}});
  EXPECT_EQ(enemy->taken, 1);
  EXPECT_EQ(Strokes(), 0);
}

TEST_F(BladeTest, ItIsBluntAfterItsStrokesUntilItIsArmedAgain) {
  const Ref<Dummy> enemy = Stand(0);
  Arm(0.25f);
  // This swipe crosses the enemy four times and the next one once, yet only two hits land. `taken`
  // is never reset, so the single hit after arming again brings it to 3.
  Swipe({{-2, 0}, {2, 0}, {3, 0}, {-2, 0}, {-3, 0}, {2, 0}, {3, 0}, {-2, 0}});
  Swipe({{-2, 0}, {2, 0}});
  EXPECT_EQ(enemy->taken, 2);
  Arm(0.25f);
  Swipe({{-2, 0}, {2, 0}});
  EXPECT_EQ(enemy->taken, 3);
}

TEST_F(BladeTest, ASliceThatEndedInAPauseDoesNotGoOnAfterIt) {
  const Ref<Dummy> enemy = Stand(0);
  Point(Press, {-2, 0});
  Time::SetScale(0);
  Point(Move, {2, 0});
  Point(Release, {2, 0});
  Time::SetScale(1);
  // No press precedes these moves. If the slice were still open, its next segment would run from
  // -2 to 3 and cut the enemy at 0.
  Point(Move, {3, 0});
  Point(Move, {4, 0});
  EXPECT_EQ(enemy->taken, 0);
}

}  // namespace
}  // namespace qm
