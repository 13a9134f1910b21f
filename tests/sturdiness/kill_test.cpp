// The game killed at random moments of play: every next start must find the account and all that the server settled.
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "engine/base/temporary_folder.h"
#include "engine/base/time.h"
#include "tests/sturdiness/driver_process.h"
#include "tests/sturdiness/plays.h"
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

/// What a run plays, in turn, so that the kills land in each: a visit to the plants and a battle, an arena match,
/// the farm's bed planted or harvested, and a chest crafted in the laboratory.
enum class Activity { Battle, Arena, Farm, Laboratory };
constexpr Activity kPlays[] = {Activity::Battle, Activity::Arena, Activity::Farm, Activity::Laboratory};

Activity PlayOf(int run) { return kPlays[run % std::size(kPlays)]; }

/// Each run comes an hour of game time after the last, so that the energy refills and the farm's plant grows ripe.
constexpr int kRunSeconds = 3600;

/// The farm's first bed as the player finds it at that run: empty, still growing, or ripe.
std::string FarmWork(int run, const localserver::Player& player) {
  const localserver::FarmSlot& bed = player.farm.slots.at(0);
  const auto arrival =
      std::chrono::floor<std::chrono::seconds>(ManualClock().UtcNow()).time_since_epoch().count() + run * kRunSeconds;
  if (!bed.IsGrowing()) return plays::kPlantFirstBed;
  if (bed.harvestAt > arrival) return "wait 3";
  return R"(wait 3
            tap #slot0/harvest
            wait-for "Claim"
            tap "Claim"
            wait-for "Plant the same plant in this bed again?"
            tap #close
            wait 1)";
}

std::string Play(int run, const localserver::Player& player) {
  std::string steps;
  switch (PlayOf(run)) {
    case Activity::Battle:
      steps = R"(tap #leftBar/plants
                 wait 1
                 battle 1 1
                 wait-for "Tap to continue" 180
                 tap "Tap to continue")";
      break;
    case Activity::Arena:
      steps = R"(arena pvp_free
                 wait-for #home 150
                 tap #home)";
      break;
    case Activity::Farm:
      steps = fmt::format(R"(tap #farm/action
                             wait-scene Farming
                             {})",
                          FarmWork(run, player));
      break;
    case Activity::Laboratory:
      steps = plays::kCraftChest;
      break;
  }
  // What opens by itself on a new day, such as the login calendar, is closed first.
  return fmt::format(R"(skip {}
                        wait-scene Menu
                        wait 1
                        leave
                        {}
                        leave
                        wait 1)",
                     run * kRunSeconds, steps);
}

/// The next start: straight to the menu, with the gold that the server holds.
std::string Restart(int run, const Holdings& stored) {
  return fmt::format(R"(skip {}
                        wait-scene Menu
                        wait 1
                        expect "{}")",
                     run * kRunSeconds + 600, WithThousands(static_cast<int>(stored.at("1 gold"))));
}

/// Nothing of the player is gone, and nothing that a settled battle adds to and this play never spends has shrunk.
void ExpectNothingLost(const Holdings& before, const Holdings& after) {
  for (const auto& [key, held] : before) {
    ASSERT_TRUE(after.contains(key)) << key;
    const bool gained =
        key.ends_with(" level") || key.ends_with(" wins") || key.ends_with(" losses") || key.ends_with(" frontier");
    if (gained) EXPECT_GE(after.at(key), held) << key;
  }
}

TEST(KillTest, EveryStartAfterAKillFindsTheAccountAndItsSettledProgress) {
  const TemporaryFolder scratch;
  const std::filesystem::path data = scratch.Path() / "data";
  ASSERT_TRUE(RunDriver(data, "profile veteran\nwait-scene Menu", scratch.Path() / "prepare").Succeeded());
  // Enough for a hundred runs of each play.
  ChangeStoredPlayers(data, [](localserver::Player& player) {
    player.arena.tickets.paid = 500;
    player.farm.water = 5000;
    player.farmItems["seed"] = 5000;
  });

  // Each play whole first, to time the moments of the kills.
  std::map<Activity, std::int64_t> lengths;
  for (int run = 0; run < std::ssize(kPlays); ++run) {
    SCOPED_TRACE(fmt::format("the whole play {}", run));
    const auto start = std::chrono::steady_clock::now();
    const Ending whole = RunDriver(data, Play(run, StoredPlayers(data).front()), scratch.Path() / "play");
    ASSERT_TRUE(whole.Succeeded()) << whole.Describe();
    lengths[PlayOf(run)] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  }
  const Holdings first = StoredHoldings(data);

  std::mt19937 dice(static_cast<unsigned>(Kills()));
  std::map<Activity, int> landed;
  for (int run = std::ssize(kPlays); run < std::ssize(kPlays) + Kills(); ++run) {
    SCOPED_TRACE(fmt::format("run {}", run));
    const Holdings before = StoredHoldings(data);
    DriverProcess play(data, Play(run, StoredPlayers(data).front()), scratch.Path() / "play",
                       static_cast<std::uint64_t>(run));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<std::int64_t>(0, lengths[PlayOf(run)])(dice)));
    if (play.Kill()) ++landed[PlayOf(run)];
    const Ending killed = play.Wait();
    ASSERT_FALSE(killed.exitCode.has_value() && !killed.Succeeded()) << killed.Describe();

    const Holdings stored = StoredHoldings(data);
    ExpectNothingLost(before, stored);
    const Ending restart = RunDriver(data, Restart(run, stored), scratch.Path() / "restart");
    ASSERT_TRUE(restart.Succeeded()) << restart.Describe();
    ExpectNothingLost(stored, StoredHoldings(data));
  }
  const Holdings last = StoredHoldings(data);
  const auto settled = [&](std::string_view of) {
    return last.at(fmt::format("{} wins", of)) + last.at(fmt::format("{} losses", of)) -
           first.at(fmt::format("{} wins", of)) - first.at(fmt::format("{} losses", of));
  };
  std::cout << fmt::format(
      "{} of {} kills landed during play: {} in battles, {} in arena matches, {} on the farm, {} in the laboratory; "
      "{} battles and {} arena matches were settled meanwhile\n",
      landed[Activity::Battle] + landed[Activity::Arena] + landed[Activity::Farm] + landed[Activity::Laboratory],
      Kills(), landed[Activity::Battle], landed[Activity::Arena], landed[Activity::Farm], landed[Activity::Laboratory],
      settled("1"), settled("1 pvp_free"));
}

}  // namespace
}  // namespace qm
