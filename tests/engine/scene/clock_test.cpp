/*
 * Checks that game and real time, advanced frame by frame, give exact spans, so that comparisons
 * with whole seconds need no tolerance. Step moves the clock by frames, and Time::Since and
 * Time::Between measure from an earlier reading. The tests vary frame rate, starting point and
 * time scale.
 */
#include <limits>

#include "engine/base/time.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using ClockTest = EngineTest;

TEST_F(ClockTest, WholeFramesReadAsExactSecondsAtEveryCommonRate) {
  for (const int rate : {24, 30, 50, 60, 90, 120, 144, 240}) {
    const double start = Time::Now();
    frameRate = rate;
    Step(5 * rate);
    EXPECT_EQ(Time::Since(start), 5.0) << rate << " frames a second";
    EXPECT_EQ(Time::Since(start, Clock::Real), 5.0) << rate << " frames a second";
  }
  // Eight rates of five seconds each, on a clock that started at zero.
  EXPECT_EQ(Time::Now(), 5.0 * 8);
}

// A span that starts late in a run is as exact as one that starts with it, though a plain difference of the two
// readings is not.
TEST_F(ClockTest, ASpanComparesExactlyWithItsEdgeOneFrameEitherSide) {
  Step(17);
  const double used = Time::Now();
  struct Case {
    int frames;
    bool moreThanFive, atLeastFive;
  };
  // The frames add up: 299, 300 and 301 at 60 a second, so the middle case is exactly 5.
  for (const auto [frames, moreThanFive, atLeastFive] :
       {Case{299, false, false}, Case{1, false, true}, Case{1, true, true}}) {
    Step(frames);
    EXPECT_EQ(Time::Since(used) > 5, moreThanFive) << Time::Since(used);
    EXPECT_EQ(Time::Since(used) >= 5, atLeastFive) << Time::Since(used);
  }
  EXPECT_EQ(Time::Between(used, Time::Now()), 5 + 1 / 60.);
}

TEST_F(ClockTest, ScaledAndPausedGameTimeStaysOnWholeTicks) {
  const double start = Time::Now();
  Time::SetScale(0.5f);
  Step(120);
  EXPECT_EQ(Time::Since(start), 1.0);
  Time::SetScale(0);
  Step(60);
  EXPECT_EQ(Time::Since(start), 1.0);
  EXPECT_EQ(Time::Delta(), 0);
  // Real time ignores the scale: 120 + 60 frames are 3 seconds, while game time gained 1 and then
  // stood still.
  EXPECT_EQ(Time::Since(start, Clock::Real), 3.0);
  Time::SetScale(2);
  Step(30);
  EXPECT_EQ(Time::Since(start), 2.0);
  Time::SetScale(1);
}

TEST_F(ClockTest, AnUnsetReadingIsFarFromEveryOther) {
  // Minus infinity stands for "not yet", so any finite waiting time counts as over.
  const double never = -std::numeric_limits<double>::infinity();
  EXPECT_EQ(Time::Since(never), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace qm
