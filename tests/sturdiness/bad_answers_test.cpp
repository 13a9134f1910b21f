// Every request that story mode makes, met with every kind of bad answer: the game neither crashes nor books what the
// server did not, and the player can carry on, or is back at the login.
#include <ranges>

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/text.h"
#include "network/api_controller.h"
#include "tests/sturdiness/stored_players.h"
#include "tests/support/game_test.h"
#include "tools/driver/targets.h"

namespace qm {
namespace {

using namespace testing;

struct Route {
  /// Also the test's name, without its punctuation.
  const char* path;
  /// Steps to the moment before the request; the fault is set up after them.
  std::string reach;
  /// The steps that send it.
  std::string send;
  /// What the player does next when the game has not returned to the login, and must see the effect of. A step
  /// `tap? TARGET` taps only what is shown, for a panel that some failures close and others leave open.
  std::string goOn;
  /// What the steps that send it may change on the server besides.
  const char* alsoSpends = "";
  /// Tells apart two screens that send it.
  const char* screen = "";
};

/// One script of the steps, a line each.
std::string Steps(std::initializer_list<std::string_view> steps) {
  std::string script;
  for (const std::string_view step : steps) script.append(step).append("\n");
  return script;
}

const std::string kVeteran = "profile veteran";
const std::string kLaunch = "wait 10";
/// Also when the start data failed, and the menu has nothing to show.
const std::string kMenuWorks = Steps({"wait-scene Menu", "wait 0.6", "tap #leftBar/plants", R"(wait-for "Sort by")"});
/// This player has seen the lessons, so the menu opens at home.
const std::string kNewMenu = Steps(
    {"profile new", "wait-scene Menu", "tap #story/action", "tap #level1/stone", R"(wait-for "Chapter 1 - Level 1")"});
const std::string kNewBattle = kNewMenu + Steps({"tap #play", "wait-scene GamePlay"});
const std::string kVeteranMenu = Steps({kVeteran, "wait-scene Menu", "wait 0.6"});
const std::string kDeadPlant =
    kVeteranMenu + Steps({"tap #leftBar/plants", R"(tap "Farmers")", R"(tap "Dandelion")", R"(wait-for "Dead")"});
const std::string kNewShopper = Steps({"profile new", "wait-scene Menu", "wait 1"});
const std::string kGemExchange = kNewShopper + Steps({"tap #gold/plus", R"(tap "Get gems")", "tap #count"});
const std::string kTypedGems = Steps({R"(type "120")", "wait 0.1"});
const std::string kGemsAgain = Steps({R"(tap? "Get gems")", "tap #count", "key backspace 3", kTypedGems, "tap #confirm",
                                      "tap #claim", R"(wait-for "220")"});
const std::string kEnergyPanel = kNewShopper + "tap #energy/plus";
const std::string kWatched = Steps({"tap #watch", R"(wait-for "1/3" 8)"});
const std::string kEmailLogin = Steps({kVeteran, R"(pref token_login "")", "wait-scene Login",
                                       R"(tap "I have an account")", "tap #email", R"(type "veteran@example.com")"});
const std::string kGuestProfile =
    Steps({"profile guest", "wait-scene Menu", "tap #details/close", "tap #back", "tap #profile"});
const std::string kSaveProgress =
    kGuestProfile + Steps({R"(tap "Save progress")", "tap #email", R"(type "peat@example.com")"});

/// The first rows are sent while the game starts, when the network cannot be off at one call alone: the first of them
/// stands for a start without a network.
constexpr int kStartRoutes = 17;

const Route kRoutes[] = {
    {"/api/time/now", kVeteran, kLaunch, kMenuWorks},
    {"/api/startgame/data/version", kVeteran, kLaunch, kMenuWorks},
    {"/api/startgame/loadAll", kVeteran, kLaunch, kMenuWorks},
    {"/api/startgame/monsters", kVeteran, kLaunch, kMenuWorks},
    {"/api/startgame/chapter/1", kVeteran, kLaunch, kMenuWorks},
    {"/api/startgame/chapter/4", kVeteran, kLaunch, kMenuWorks},
    {"/api/storage/items", kVeteran, kLaunch, kMenuWorks},
    {"/api/storage/pets", kVeteran, kLaunch, kMenuWorks},
    {"/api/storage/orbs", kVeteran, kLaunch, kMenuWorks},
    {"/api/items", kVeteran, kLaunch, kMenuWorks},
    {"/api/v2/pve/maps", kVeteran, kLaunch, kMenuWorks},
    {"/api/reward/chapter", kVeteran, kLaunch, kMenuWorks},
    {"/api/notifications/menu", kVeteran, kLaunch, kMenuWorks},
    {"/api/pve/load", "profile new", kLaunch, kNewBattle.substr(kNewBattle.find('\n') + 1)},
    {"/api/users/updateClientVersion", "profile new", kLaunch, "wait-scene Menu"},
    {"/tracking/api/auth/login", kVeteran, kLaunch, kMenuWorks},
    {"/tracking/api/user/event", kVeteran, kLaunch, kMenuWorks},

    // Logging in, and the first battle.
    {"/account/api/auth/loginIncognito", "wait-scene Login", "tap #guest",
     Steps({"tap #guest", "wait-scene Tutorial"})},
    {"/api/users/heros", "wait-scene Login", Steps({"tap #guest", "wait 3"}),
     Steps({"wait-scene Tutorial", R"(wait-for "Once, a Great Lantern")", "tap #next", "tap #next",
            R"(wait-for "snoring under the peat")"})},
    {"/account/api/auth/requestOtp", kEmailLogin, R"(tap "Send code")",
     Steps({R"(wait-for "Send code" 125)", R"(tap "Send code")", R"(tap? "Ok")", "tap #code",
            "type-code veteran@example.com", "tap #policy", "tap #logIn", "wait-scene Menu"})},
    {"/account/api/auth/loginWithEmail",
     kEmailLogin +
         Steps({R"(tap "Send code")", R"(tap "Ok")", "tap #code", "type-code veteran@example.com", "tap #policy"}),
     "tap #logIn", Steps({"tap? #logIn", "wait-scene Menu"})},

    // Battles.
    {"/api/pve/start", kNewMenu, "tap #play", Steps({"tap #play", "wait-scene GamePlay"})},
    {"/api/notifications/pve", kNewMenu, Steps({"tap #play", "wait 3"}),
     Steps({"tap? #play", "wait-scene GamePlay", R"(wait-for "Victory!" 180)", R"(tap "Tap to continue")",
            "wait-scene Menu"}),
     "energy"},
    {"/api/pve/end", kNewBattle, "wait 150",
     Steps({"wait-scene Menu 30", "tap #level1/stone", R"(wait-for "Chapter 1 - Level 1")", "tap #play",
            "wait-scene GamePlay"})},
    {"/api/pve/saveStrategic",
     kVeteranMenu +
         Steps({"tap #story", "tap #level5/stone", "tap #editTeam", "wait-for #lineup/tick", "tap #lineup/tick:2"}),
     "tap #lineup/select:2",
     Steps({"tap? #lineup/tick:2", "tap #lineup/select:2", "expect-not #slot2/highlight", "tap #done",
            "wait-gone #lineup", R"(expect "Gorse")"})},
    {"/api/reward/level/claim",
     kVeteranMenu +
         Steps({"tap #story", R"(wait-for "HOLLOW BARROW")", "tap #worldMap", R"(wait-for "Stage: 5/100")",
                "tap #chapter3/island", "tap #chapter2/island", "tap #chapter1/island", "tap #chapter1/island"}),
     "tap #level50/readyChest",
     Steps({"tap? #claim", "tap? #level50/readyChest", "tap #claim", R"(wait-for "HOLLOW BARROW")"})},

    {"/api/users/useitem", Steps({kVeteran, "battle 1 1", "wait 2"}), Steps({"tap #bighealth", "tap #itemTarget:1"}),
     Steps({"tap? #bighealth", "tap? #itemTarget:1", R"(wait-for "Tap to continue" 180)", R"(tap "Tap to continue")",
            "wait-scene Menu"}),
     "", "InBattle"},

    // The plants.
    {"/api/heros/plant-105/levelup",
     kVeteranMenu + Steps({"tap #leftBar/plants", R"(tap "Tanks")", R"(tap "Neep")", R"(wait-for "Level 34/50")"}),
     "tap #levelUp", Steps({"tap #levelUp", R"(wait-for "Level 35/50")"})},
    {"/api/users/useitem", kDeadPlant, "tap #revive", Steps({"tap #revive", R"(wait-for "Alive")"})},
    {"/api/users/reductRevival", kDeadPlant, "tap #byGems", Steps({"tap #byGems", R"(wait-for "00:29:")"})},

    // The shop.
    {"/api/users/buyitem", kNewShopper + Steps({"tap #gold/plus", "tap #itemsTab", "tap #smallhealth/buy"}),
     "tap #confirm", Steps({"tap #smallhealth/buy", "tap #confirm", "tap #claim", R"(wait-for "850")"})},
    {"/api/users/gem2gmoxa", kGemExchange, kTypedGems, kGemsAgain},
    {"/api/users/buyGemFromGmoxa", kGemExchange + kTypedGems, "tap #confirm", kGemsAgain},
    {"/api/ads/start", kEnergyPanel, "tap #watch", kWatched},
    {"/api/ads/finish", kEnergyPanel, "tap #watch", kWatched},

    // The profile.
    {"/api/users/changename", kGuestProfile, Steps({"tap #rename", "tap #newName", R"(type "Morwenna")", "tap #free"}),
     Steps({"tap? #rename", "tap #newName", "key backspace 8", R"(type "Morwenna")", "tap #free", "wait-gone #newName",
            R"(expect "morwenna")"})},
    {"/api/users/changeavatar", kGuestProfile, Steps({"tap #pencil", "tap #avatars/portrait:2", R"(tap "Wear it")"}),
     Steps({"tap? #pencil", "tap #avatars/portrait:2", R"(tap "Wear it")", "wait 0.1",
            "expect-sent /api/users/changeavatar"})},
    {"/api/users/setLanguage", kGuestProfile, Steps({"tap #language", R"(tap "Español")", "tap #confirm"}),
     Steps({"tap? #language", R"(tap "Español")", "tap #confirm", "wait-scene Loading", "wait-scene Menu"})},
    {"/api/users/requestSyncGuestAccount", kSaveProgress, R"(tap "Send code")",
     Steps({"tap #code", R"(type "1")", "key enter", R"(tap "Send code")", R"(tap "Ok")", "tap #code", "key backspace",
            "type-code peat@example.com", "tap #policy", "tap #save", "tap #save_data_reward/claim"})},
    {"/api/users/syncGuestAccount",
     kSaveProgress +
         Steps({R"(tap "Send code")", R"(tap "Ok")", "tap #code", "type-code peat@example.com", "tap #policy"}),
     "tap #save",
     Steps({"tap? #save", "tap #save_data_reward/claim", "tap #rewardPanel/claim", "wait-scene Loading",
            "wait-scene Menu"})},
};

constexpr std::string_view kKinds[] = {"500", "401", "602", "hang", "empty", "garbage", "no-data", "offline"};

struct Case {
  const Route* route;
  std::string_view kind;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.kind << " for " << test.route->path; }

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const std::string_view kind : kKinds) {
    for (int index = 0; const Route& route : kRoutes) {
      const int row = index++;
      if (kind != "offline" || row == 0 || row >= kStartRoutes) cases.push_back({&route, kind});
    }
  }
  return cases;
}

std::string CaseName(const TestParamInfo<Case>& info) {
  std::string name = fmt::format("{}_{}{}", info.param.kind, info.param.route->path, info.param.route->screen);
  std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
  return name;
}

/// The client's view of the balances and the stored items, while a player is logged in.
std::map<std::string, double> BookedBalances() {
  std::map<std::string, double> booked{{"gold", User().Gold()}, {"gem", User().gem}, {"gmoxa", User().gmoxa}};
  for (const auto& item : *Database().storageItems) booked[item->type] = item->quantity;
  return booked;
}

/// Those that the server holds for the player who is logged in, of the same names. The server shows its ids from this
/// number on.
std::map<std::string, double> StoredBalances(const std::filesystem::path& dataFolder,
                                             const std::map<std::string, double>& booked) {
  constexpr std::int64_t kFirstShownId = 10'428'000;
  const std::string player = std::to_string(std::stoll(User().id) - kFirstShownId);
  const auto held = StoredHoldings(dataFolder);
  std::map<std::string, double> balances;
  for (const auto& name : booked | std::views::keys) {
    const auto found = held.find(fmt::format("{} {}", player, name));
    balances[name] = found == held.end() ? 0 : found->second;
  }
  return balances;
}

class BadAnswerTest : public GameTest, public WithParamInterface<Case> {
 protected:
  /// Whether a finger can reach it now.
  static bool Reachable(std::string_view target) {
    return driver::Locate(driver::SplitStep(fmt::format("tap {}", target)).at(1)).point.has_value();
  }

  void GoOn(std::string_view steps) {
    for (const std::string& line : Split(steps, '\n')) {
      const std::string_view step = Trim(line);
      if (!step.starts_with("tap? ")) {
        Play(step);
      } else if (const std::string_view target = step.substr(5); Reachable(target)) {
        Play(fmt::format("tap {}", target));
      }
    }
  }
};

TEST_P(BadAnswerTest, LeavesTheGamePlayableAndTheAccountWhole) {
  const Route& route = *GetParam().route;
  const std::string_view kind = GetParam().kind;
  Play(route.reach);
  const std::string sentFrom = Scenes::Active();
  auto before = StoredHoldings(session.DataFolder());

  Play(kind == "offline" ? "network off" : fmt::format("fault {} {}", route.path, kind));
  Play(route.send);
  Play("wait 10\nnetwork on");

  auto after = StoredHoldings(session.DataFolder());
  // Logging in may make a player.
  std::erase_if(after, [&](const auto& entry) {
    const std::string player = entry.first.substr(0, entry.first.find(' ') + 1);
    return std::ranges::none_of(before | std::views::keys,
                                [&](const std::string& key) { return key.starts_with(player); });
  });
  for (auto* held : {&before, &after}) {
    std::erase_if(*held,
                  [&](const auto& entry) { return entry.first.ends_with(fmt::format(" {}", route.alsoSpends)); });
  }
  EXPECT_EQ(after, before) << "The server was asked for more than the player did";
  if (const std::string scene = Scenes::Active(); (scene == "Menu" || scene == "GamePlay") && !User().id.empty()) {
    const auto booked = BookedBalances();
    EXPECT_EQ(booked, StoredBalances(session.DataFolder(), booked)) << "The game booked what the server did not";
  }

  for (int notices = 0; notices < 3; ++notices) {
    if (UIController::Instance()->IsNotifying()) Play(R"(tap "Ok")");
    Play("wait 3");
  }
  EXPECT_FALSE(UIController::Instance()->IsLoading()) << "The loading veil stayed";
  // Maintenance silences every request until the login starts again or another server is chosen.
  if (Scenes::Active() == "Login" && (Api().IsMaintaining() || Reachable(R"("I have an account")"))) {
    GoOn(R"(tap? #panel/close
            tap "I have an account"
            wait-for #email)");
  } else if (sentFrom == "GamePlay" && Scenes::Active() == "Menu") {
    // A time-out in a battle returns to the chapter's map.
    Play(R"(wait-scene Menu
            tap #level1/stone
            wait-for "Chapter 1 - Level 1")");
  } else {
    GoOn(route.goOn);
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, BadAnswerTest, ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace qm
