/*
 * Checks tweens, clips and the state machine by stepping a small scene through set spans of time.
 * Run advances by seconds and Step by frames, so the values expected midway can be worked out by
 * hand. The tests dwell on the edges: delays, paused time, nodes that are inactive or given back
 * to a pool, and requests that must be refused.
 */
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/tween.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ATweenStartsFromWhereTheNodeIsAfterItsDelayAndEndsExactly) {
  Node& node = scene.AddChild("node");
  int ends = 0;
  Tween::Position(node, {0.3f, 0.7f, 0}, 1, {.delay = 0.5f, .onEnd = [&] { ++ends; }});
  // Moved during the delay, after the tween was made. Half a second into the movement x is midway
  // between 100.3 and 0.3, which is 50.3.
  node.SetPosition(Vec2(100.3f, 0));
  Run(1);
  EXPECT_NEAR(node.Position().x, 50.3f, 1e-3);
  Run(1);
  EXPECT_EQ(node.Position(), Vec3(0.3f, 0.7f, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimationTest, APingPongOnRealTimeReportsEachPassWhileTheGameIsPaused) {
  Time::SetScale(0);
  int value = 0, passes = 0, frozen = -1;
  Tween::Value(scene, 0, 10, 0.5f, [&](int now) { value = now; },
               {.repeat = Repeat::PingPong, .clock = Clock::Real, .onEnd = [&] { ++passes; }});
  Tween::Value(scene, 0, 10, 0.5f, [&](int now) { frozen = now; });
  Run(0.5);
  EXPECT_EQ(value, 10);
  Run(0.5);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(passes, 2);
  // The tween on the game's clock has reported its starting value, in place of the -1, and got no
  // further.
  EXPECT_EQ(frozen, 0);
}

TEST_F(AnimationTest, ATweenDoesNotReachTheNextUseOfAPooledNode) {
  Node& node = scene.AddChild("node");
  // Ending the node must drop the tween without its end callback, and the part's scale must be
  // back at 1.
  const Tween tween = Tween::Scale(node.AddChild("part"), Vec2(0), 1, {.onEnd = [] { FAIL(); }});
  node.EndSpawn();
  Run(2);
  EXPECT_FALSE(tween.Running());
  EXPECT_EQ(node.Child(0).Scale(), Vec2(1));
}

TEST_F(AnimationTest, AnAnimatorKeepsWhatWasAskedWhileInactiveAndMovesFromTheRestingPlace) {
  Node& node = Build(R"(
    <Node x="10" active="false">
      <Animator play="On">
        <Clip name="On"><Track node="#self" move="0: 100 0; 1: 0 0 linear"/></Clip>
        <Clip name="Grow"><Track node="#self" scale="0: 0; 1: 4 linear"/></Clip>
      </Animator>
    </Node>)");
  // Asked for while inactive, this takes the place of the clip set to play. Halfway from 0 to 4
  // the scale is 2.
  node.Get<Animator>()->Hold("Grow", 0.5f);
  node.SetActive(true);
  Run(1);
  EXPECT_EQ(node.Scale(), Vec2(2));

  node.SetActive(false);
  node.SetActive(true);
  // The clip's offset of 100 is added to the resting x of 10. Playing it again midway must not
  // take the moved place for the resting one.
  EXPECT_EQ(node.AnchoredPosition().x, 110);
  Run(0.5);
  node.Get<Animator>()->Play("On");
  Run(2);
  EXPECT_EQ(node.AnchoredPosition().x, 10);
}

TEST_F(AnimationTest, AStateMachineIgnoresTheCurrentStateStrangersAndUnknownNames) {
  Node& node = Build(R"(<Node><StateMachine defaultState="#a"/><Node name="a"/><Node name="b"/></Node>)");
  const Ref<StateMachine> machine = node.Get<StateMachine>();
  int entries = 0;
  machine->OnStateEntered.Connect(node, [&](const Ref<Node>&) { ++entries; });
  Step();
  EXPECT_FALSE(machine->ChangeState("a"));
  EXPECT_FALSE(machine->ChangeState("c"));
  EXPECT_FALSE(machine->ChangeState(scene));
  // The one entry is that of the default state on the first step; the three refused changes added
  // none.
  EXPECT_EQ(entries, 1);

  machine->Next();
  EXPECT_FALSE(node.Child(0).IsActive());
  EXPECT_TRUE(node.Child(1).IsActive() && machine->AtLast() && !machine->AtFirst());
  machine->Exit();
  EXPECT_FALSE(machine->CurrentState() || node.Child(1).IsActive());
}

}  // namespace
}  // namespace qm
