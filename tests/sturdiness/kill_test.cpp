// The game killed at random moments of play: every next start must find the account and all that the server settled.
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/base/temporary_folder.h"
#include "tests/sturdiness/driver_process.h"
#include "tests/sturdiness/stored_players.h"

namespace qm {
namespace {

using namespace testing;
using Holdings = std::map<std::string, double>;

/// A handful for each test run; scripts/kill-test asks for more.
int Kills() {
  const char* count = std::getenv("KILLS");
  return count && *count ? std::stoi(count) : 5;
}

std::string WithThousands(int amount) {
  std::string digits = std::to_string(amount);
  for (auto at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  return digits;
}

/// A visit to the plants and a battle, an hour of game time after the last run so that the energy refills.
std::string Play(int run) {
  return fmt::format(R"(skip {}
                        wait-scene Menu
                        wait 1
                        tap #leftBar/plants
                        wait 1
                        battle 1 1
                        wait-for "Tap to continue" 180
                        tap "Tap to continue"
                        wait-scene Menu
                        wait 1)",
                     run * 3600);
}

/// The next start: straight to the menu, with the gold that the server holds.
std::string Restart(int run, const Holdings& stored) {
  return fmt::format(R"(skip {}
                        wait-scene Menu
                        wait 1
                        expect "{}")",
                     run * 3600 + 600, WithThousands(static_cast<int>(stored.at("1 gold"))));
}

/// Nothing of the player is gone, and nothing that a settled battle adds to and this play never spends has shrunk.
void ExpectNothingLost(const Holdings& before, const Holdings& after) {
  for (const auto& [key, held] : before) {
    ASSERT_TRUE(after.contains(key)) << key;
    const bool gained = key.ends_with(" level") || key.ends_with(" gold") || key.ends_with(" wins") ||
                        key.ends_with(" losses") || key.ends_with(" frontier");
    if (gained) EXPECT_GE(after.at(key), held) << key;
  }
}

TEST(KillTest, EveryStartAfterAKillFindsTheAccountAndItsSettledProgress) {
  const TemporaryFolder scratch;
  const std::filesystem::path data = scratch.Path() / "data";
  ASSERT_TRUE(RunDriver(data, "profile veteran\nwait-scene Menu", scratch.Path() / "prepare").Succeeded());

  // A whole run first, to time the moments of the kills.
  const auto start = std::chrono::steady_clock::now();
  const Ending whole = RunDriver(data, Play(0), scratch.Path() / "play");
  ASSERT_TRUE(whole.Succeeded()) << whole.Describe();
  const auto length = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  const Holdings first = StoredHoldings(data);

  std::mt19937 dice(static_cast<unsigned>(Kills()));
  std::uniform_int_distribution<std::int64_t> moment(0, length.count());
  int landed = 0;
  for (int run = 1; run <= Kills(); ++run) {
    SCOPED_TRACE(fmt::format("run {}", run));
    const Holdings before = StoredHoldings(data);
    DriverProcess play(data, Play(run), scratch.Path() / "play", static_cast<std::uint64_t>(run));
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(dice)));
    if (play.Kill()) ++landed;
    const Ending killed = play.Wait();
    ASSERT_FALSE(killed.exitCode.has_value() && !killed.Succeeded()) << killed.Describe();

    const Holdings stored = StoredHoldings(data);
    ExpectNothingLost(before, stored);
    const Ending restart = RunDriver(data, Restart(run, stored), scratch.Path() / "restart");
    ASSERT_TRUE(restart.Succeeded()) << restart.Describe();
    ExpectNothingLost(stored, StoredHoldings(data));
  }
  const Holdings last = StoredHoldings(data);
  std::cout << fmt::format("{} of {} kills landed during play of {} ms; {} battles were settled meanwhile\n", landed,
                           Kills(), length.count(),
                           last.at("1 wins") + last.at("1 losses") - first.at("1 wins") - first.at("1 losses"));
}

}  // namespace
}  // namespace qm
