// The game killed at random moments of play: every next start must find the account and all that the server settled.
#include <gmock/gmock.h>

#include <numeric>
#include <random>
#include <regex>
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
/// the farm's bed planted or harvested, a spin of the farm's wheel and a theft from the neighbour that it offers, a
/// chest crafted in the laboratory, and a spin and an attack on a neighbour's farm.
enum class Activity { Battle, Arena, Farm, Steal, Laboratory, Attack };
constexpr Activity kPlays[] = {Activity::Battle, Activity::Arena,      Activity::Farm,
                               Activity::Steal,  Activity::Laboratory, Activity::Attack};

Activity PlayOf(int run) { return kPlays[run % std::size(kPlays)]; }

bool IsRaid(Activity play) { return play == Activity::Steal || play == Activity::Attack; }

/// Each run comes an hour of game time after the last, so that the energy refills and the farm's plant grows ripe.
constexpr int kRunSeconds = 3600;

/// When the player arrives in that run, on the server's clock.
localserver::Time Arrival(int run) {
  return std::chrono::floor<std::chrono::seconds>(ManualClock().UtcNow()).time_since_epoch().count() +
         run * kRunSeconds;
}

/// Every other attack meets a shield, which takes the blow; the others spoil a plant and pay.
bool Shielded(int run) { return run / std::ssize(kPlays) % 2 == 0; }

/// Before a raid run: the wheel's next spin wins the raid, and the neighbours have just tended their farms, every bed
/// ripe and unpicked, so that the raid pays unless a shield takes it.
void PrepareRaid(const std::filesystem::path& data, int run) {
  ChangeStoredPlayers(data, [run](localserver::Player& player) {
    localserver::Neighbourhood& neighbourhood = player.neighbourhood;
    neighbourhood.spinPlan = {PlayOf(run) == Activity::Steal ? "steal" : "attack"};
    localserver::Dice dice(static_cast<std::uint64_t>(run), "neighbours");
    localserver::TendNeighbours(neighbourhood, dice, Arrival(run));
    for (localserver::Neighbour& neighbour : neighbourhood.neighbours) {
      neighbour.tendedAt = Arrival(run);
      neighbour.shield = PlayOf(run) == Activity::Attack && Shielded(run) ? 1 : 0;
      for (localserver::NeighbourBed& bed : neighbour.beds) bed = {.status = "harvest", .skin = "104_2"};
    }
  });
}

/// From the farm: a spin, a visit to the first neighbour offered, the raid on the first hidden bed, and the way home
/// past the wheel, which opens again on the farm, and nothing else touched, so that the tokens gained are the raid's
/// alone.
std::string Raid(int run) {
  const bool steal = PlayOf(run) == Activity::Steal;
  return fmt::format(R"(tap #spinButton/open
                        wait 1
                        tap #spinBtn
                        wait-scene FarmLoading 30
                        wait 1.5
                        tap #card0/visit
                        wait-scene {}
                        wait 1
                        tap #slot0/{}
                        {}
                        tap #topBar/back
                        wait-scene Farming
                        wait-for #SpinPanel/close
                        tap #SpinPanel/close
                        wait 0.6
                        tap #home
                        wait-scene Menu)",
                     steal ? "FarmingSteal" : "FarmingAttack", steal ? "hidenSteal" : "hiddenAtk",
                     !steal && Shielded(run) ? "wait 4" : "wait-for #buttons/claim 10\n tap #buttons/claim\n wait 1");
}

/// The farm's first bed as the player finds it at that run: empty, still growing, or ripe.
std::string FarmWork(int run, const localserver::Player& player) {
  const localserver::FarmSlot& bed = player.farm.slots.at(0);
  if (!bed.IsGrowing()) return plays::kPlantFirstBed;
  if (bed.harvestAt > Arrival(run)) return "wait 3";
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
    case Activity::Steal:
    case Activity::Attack:
      steps = fmt::format(R"(tap #farm/action
                             wait-scene Farming
                             wait 2
                             {})",
                          Raid(run));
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

/// The next start: straight to the menu, with the gold that the server holds; after a raid, past what opens by itself,
/// the farm's log opens on the newest line that the server wrote.
std::string Restart(int run, const Holdings& stored, const localserver::Player& player) {
  std::string steps = fmt::format(R"(skip {}
                                     wait-scene Menu
                                     wait 1
                                     expect "{}")",
                                  run * kRunSeconds + 600, WithThousands(static_cast<int>(stored.at("1 gold"))));
  if (IsRaid(PlayOf(run)) && !player.farm.log.empty()) {
    steps += fmt::format(R"(
                         leave
                         tap #farm/action
                         wait-scene Farming
                         wait 1
                         tap #logButton
                         wait-for "{}" 10)",
                         player.farm.log.back().description.at("en"));
  }
  return steps;
}

/// The lines that the farm's log gained since `before`; the oldest fall out past its length.
std::vector<localserver::FarmLogEntry> NewLines(const localserver::Player& before, const localserver::Player& after) {
  const std::vector<localserver::FarmLogEntry>& log = after.farm.log;
  auto from = log.begin();
  if (!before.farm.log.empty()) {
    const localserver::FarmLogEntry& last = before.farm.log.back();
    const auto found = std::find_if(log.rbegin(), log.rend(), [&](const localserver::FarmLogEntry& entry) {
      return entry.at == last.at && entry.description == last.description;
    });
    from = found.base();
  }
  return {from, log.end()};
}

/// A raid's loot and its line in the log are settled together or not at all. Gives the raids that paid.
int ExpectLootAsLogged(const localserver::Player& before, const localserver::Player& after) {
  static const std::regex kPaid(R"(You (?:stole|attacked .* and won) (\d+) tokens)");
  int tokens = 0, raids = 0;
  std::vector<std::string> written;
  for (const localserver::FarmLogEntry& line : NewLines(before, after)) {
    const std::string& english = line.description.at("en");
    written.push_back(english);
    std::smatch paid;
    if (!std::regex_search(english, paid, kPaid)) continue;
    tokens += std::stoi(paid[1]);
    ++raids;
  }
  EXPECT_EQ(static_cast<int>(after.gmoxa - before.gmoxa), tokens)
      << "the tokens gained against the raids logged: " << fmt::format("{}", fmt::join(written, " / "));
  return raids;
}

/// What the server keeps, with the farm's items, spin turns and log, the neighbours' shields and the arena's tickets.
Holdings StoredWithFarm(const std::filesystem::path& data) {
  Holdings held = StoredHoldings(data);
  for (const localserver::Player& player : StoredPlayers(data)) {
    const auto put = [&](std::string_view name, double value) { held[fmt::format("{} {}", player.id, name)] = value; };
    put("farm shield", player.farm.shield);
    put("farm trap", player.farm.trap);
    put("farm spin turns", player.farm.spinTurns);
    put("farm log", static_cast<double>(player.farm.log.size()));
    for (const localserver::Neighbour& neighbour : player.neighbourhood.neighbours)
      put(neighbour.id + " shield", neighbour.shield);
    put("free tickets", player.arena.tickets.free);
    put("paid tickets", player.arena.tickets.paid);
  }
  return held;
}

/// Nothing of the player is gone, and nothing that a settled battle adds to and this play never spends has shrunk.
void ExpectNothingLost(const Holdings& before, const Holdings& after) {
  for (const auto& [key, held] : before) {
    ASSERT_TRUE(after.contains(key)) << key;
    const bool gained = key.ends_with(" level") || key.ends_with(" wins") || key.ends_with(" losses") ||
                        key.ends_with(" frontier") || key.ends_with(" log");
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
    if (IsRaid(PlayOf(run))) PrepareRaid(data, run);
    const auto start = std::chrono::steady_clock::now();
    const Ending whole = RunDriver(data, Play(run, StoredPlayers(data).front()), scratch.Path() / "play");
    ASSERT_TRUE(whole.Succeeded()) << whole.Describe();
    lengths[PlayOf(run)] =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  }
  const Holdings first = StoredWithFarm(data);

  std::mt19937 dice(static_cast<unsigned>(Kills()));
  std::map<Activity, int> landed;
  // Raids that paid, and kills that came after a spin had won a raid and before it was made.
  int paid = 0, owed = 0;
  for (int run = std::ssize(kPlays); run < std::ssize(kPlays) + Kills(); ++run) {
    SCOPED_TRACE(fmt::format("run {}", run));
    if (IsRaid(PlayOf(run))) PrepareRaid(data, run);
    const Holdings before = StoredWithFarm(data);
    const localserver::Player player = StoredPlayers(data).front();
    DriverProcess play(data, Play(run, player), scratch.Path() / "play", static_cast<std::uint64_t>(run));
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<std::int64_t>(0, lengths[PlayOf(run)])(dice)));
    if (play.Kill()) ++landed[PlayOf(run)];
    const Ending killed = play.Wait();
    ASSERT_FALSE(killed.exitCode.has_value() && !killed.Succeeded()) << killed.Describe();

    const Holdings stored = StoredWithFarm(data);
    ExpectNothingLost(before, stored);
    const localserver::Player settled = StoredPlayers(data).front();
    if (IsRaid(PlayOf(run))) {
      paid += ExpectLootAsLogged(player, settled);
      if (!settled.neighbourhood.raid.kind.empty()) ++owed;
    }
    const Ending restart = RunDriver(data, Restart(run, stored, settled), scratch.Path() / "restart");
    ASSERT_TRUE(restart.Succeeded()) << restart.Describe();
    ExpectNothingLost(stored, StoredWithFarm(data));
  }
  const Holdings last = StoredWithFarm(data);
  const auto settled = [&](std::string_view of) {
    return last.at(fmt::format("{} wins", of)) + last.at(fmt::format("{} losses", of)) -
           first.at(fmt::format("{} wins", of)) - first.at(fmt::format("{} losses", of));
  };
  std::cout << fmt::format(
      "{} of {} kills landed during play: {} in battles, {} in arena matches, {} on the farm, {} in thefts, {} in "
      "attacks, {} in the laboratory; {} battles and {} arena matches were settled meanwhile, {} raids paid, and {} "
      "kills "
      "came between a spin that won a raid and the raid\n",
      std::accumulate(landed.begin(), landed.end(), 0, [](int sum, const auto& entry) { return sum + entry.second; }),
      Kills(), landed[Activity::Battle], landed[Activity::Arena], landed[Activity::Farm], landed[Activity::Steal],
      landed[Activity::Attack], landed[Activity::Laboratory], settled("1"), settled("1 pvp_free"), paid, owed);
}

}  // namespace
}  // namespace qm
