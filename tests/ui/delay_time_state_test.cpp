/*
 * With the time scale at 0, a state with a delay of 1 s is still active after 0.9 s and has given
 * way to the next by 1.1 s.
 */
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using DelayTimeStateTest = EngineTest;

TEST_F(DelayTimeStateTest, ItMovesItsMachineOnEvenWhileTheGameIsPaused) {
  const Node& machine = Build(R"(<Node>
    <StateMachine defaultState="#wait"/>
    <Node name="wait"><DelayTimeState delay="1"/></Node>
    <Node name="next"/>
  </Node>)");
  Time::SetScale(0);
  Run(0.9);
  EXPECT_TRUE(machine.FindChild("wait")->IsActive());
  Run(0.2);
  EXPECT_TRUE(machine.FindChild("next")->IsActive());
}

}  // namespace
}  // namespace qm
