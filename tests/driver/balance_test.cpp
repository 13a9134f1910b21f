/*
 * Plays whole battles through the driver and checks that the power figures foretell the winner.
 */
#include "tools/driver/balance.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

constexpr double kLongestSeconds = 600;

TEST(BalanceTest, TheStartingLineupWinsTheFirstLevelUnattended) {
  const driver::Outcome outcome = driver::PlayTrial({.chapter = 1, .level = 1}, kLongestSeconds);
  EXPECT_TRUE(outcome.won);
  EXPECT_GT(outcome.lineupPower, outcome.levelPower);
}

TEST(BalanceTest, AMidLevelIsUsuallyWonAtItsPowerAndLostAtHalf) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    const driver::Outcome atPower = driver::PlayTrial({2, 20, 1.0, seed}, kLongestSeconds);
    const driver::Outcome atHalf = driver::PlayTrial({2, 20, 0.5, seed}, kLongestSeconds);
    EXPECT_TRUE(atPower.won) << "seed " << seed;
    // A trial cut off by the time limit is not won either, so a loss must also have ended.
    EXPECT_TRUE(atHalf.ended && !atHalf.won) << "seed " << seed;
    // One percent of leeway: at a level power of 1000, between 490 and 510.
    EXPECT_NEAR(atHalf.lineupPower, atHalf.levelPower / 2, atHalf.levelPower / 100);
  }
}

}  // namespace
}  // namespace qm
