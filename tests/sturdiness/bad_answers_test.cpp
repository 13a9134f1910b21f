// Every request that story mode makes, met with every kind of bad answer: the game neither crashes nor books what the
// server did not, and the player can carry on, or is back at the login.
#include <fstream>
#include <ranges>
#include <regex>
#include <set>

#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/base/temporary_folder.h"
#include "engine/base/text.h"
#include "engine/services/services.h"
#include "localserver/rewards.h"
#include "network/api_controller.h"
#include "shop/shop_cards.h"
#include "tests/sturdiness/stored_players.h"
#include "tests/support/game_test.h"
#include "tools/driver/scripted_network.h"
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
  /// Code that sends it, before the steps of `send`, where no screen does yet or no step can.
  void (*call)() = nullptr;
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

const std::string kMailbox = kVeteranMenu + Steps({"tap #mail", R"(wait-for "A gift for the road")"});
/// The mailbox opened again, where a failure may have left it open or closed it.
const std::string kMailboxAgain = Steps({"tap? #rewardPanel/claim", "tap? #mail_box/close", "wait-gone #mail_box",
                                         "tap #mail", R"(wait-for "A gift for the road")"});
/// The veteran has won the level that completes the first mission, and its milestone, and sees the missions.
const std::string kWonMission =
    Steps({kVeteran, "battle 4 5", R"(wait-for "Tap to continue" 300)", R"(tap "Tap to continue")", "wait-scene Menu",
           "wait 1", "leave", "tap #leftBar/battle", "tap #missions", R"(wait-for "5/5")"});

const std::string kStorage = kVeteranMenu + Steps({"tap #leftBar/storage", "wait-for #orbs/action", "wait 0.6"});
/// The storage opens again at the tab that was left.
const std::string kStorageAgain = Steps({"leave", "tap #leftBar/storage", "wait-for #tabs/itemsTab", "wait 0.6"});
/// The shard is merged at the second try, and its crystals are the server's.
const std::string kMergedAgain =
    Steps({kStorageAgain, "tap #crystalsTab", "tap #crystal_cell_03", "tap #crystals/action",
           "wait-gone #merge_panel/cover", "tap #merge", "wait 2.5", "tap #merge_panel/close", "wait-gone #merge_panel",
           R"(expect "x13")", R"(expect "x27")"});
const std::string kThistleAgain = Steps({"leave", "tap #leftBar/plants", R"(tap "Thistle")"});
const std::string kThistle =
    kVeteranMenu + Steps({"tap #leftBar/plants", R"(tap "Thistle")", R"*(wait-for "393(+39)")*"});
const std::string kBurdockAgain = Steps({"tap #leftBar/plants", R"(tap "Burdock")", R"*(wait-for "Level 40(MAX)")*"});
const std::string kBurdock = kVeteranMenu + kBurdockAgain;

const std::string kLab = kVeteranMenu + Steps({"tap #leftBar/laboratory", R"(wait-for "Fusion Room")", "wait 0.6"});
const std::string kFusionRoom =
    kLab + Steps({"tap #fusion/enter", R"(wait-for "Choose three of one rarity from the list.")", "wait 0.6"});
/// Three of one rarity in the slots, at the table's price, are fused.
const std::string kThreePlants =
    Steps({"tap #listWell/select:2", "tap #listWell/select:3", "tap #listWell/select:4", R"(wait-for "20,000")"});
const std::string kOrbFusion =
    kFusionRoom + Steps({"tap #orbsTab", R"(wait-for "Choose three unworn orbs of one rarity.")"});
const std::string kThreeOrbs =
    Steps({"tap #listWell/select:2", "tap #listWell/select:3", "tap #listWell/select:4", R"(wait-for "2,000")"});
const std::string kPetFusion =
    kFusionRoom + Steps({"tap #petsTab", R"(wait-for "Choose three unworn pets of one rarity.")"});
const std::string kThreePets =
    Steps({"tap #listWell/select:3", "tap #listWell/select:4", "tap #listWell/select:5", R"(wait-for "3,000")"});
const std::string kFusedAgain =
    Steps({"tap #fuse", "wait-for #ok 5", "tap #ok", "tap #continue", "wait-for #rewardPanel/claim"});
const std::string kCrafting = kLab + Steps({"tap #crafting/enter", R"(wait-for "80%")"});
const std::string kCraftedAgain = Steps(
    {"tap? #rewardPanel/claim", "tap #gradeD", R"(wait-for "80%")", "tap #chest/craft", "wait 4", "expect-not #veil"});
const std::string kBoxes = kCrafting + Steps({"tap #boxTab", R"(wait-for "75%")", "wait 0.4"});
/// The crafting room entered again from the menu, where the orb boxes are crafted at the second try.
const std::string kBoxCraftedAgain =
    Steps({"tap? #rewardPanel/claim", "leave", "tap #leftBar/laboratory", R"(wait-for "Fusion Room")", "wait 0.6",
           "tap #crafting/enter", R"(wait-for "80%")", "tap #boxTab", "wait 1", "tap #box/gradeD", R"(wait-for "75%")",
           "tap #box/craft", "wait 4", "expect-not #veil"});
const std::string kHatch = kLab + Steps({"tap #hatch/enter", R"(wait-for "Pet Hatch")", "wait 0.6"});
const std::string kHatchedAgain =
    Steps({"tap #actions/hatch", "wait-for #pet_reward/claim 6", "tap #pet_reward/claim"});
const std::string kMoth =
    kThistle + Steps({"tap #petSlot", R"(wait-for "Wren")", "tap #items/pet_cell_02", R"(wait-for "Moth")"});
const std::string kWheel = kVeteranMenu + Steps({"tap #wheel", R"(wait-for "x12")"});

const std::string kFarm = kVeteranMenu + Steps({"tap #farm/action", "wait-scene Farming", "wait 1"});
/// A bog-cotton grows in the first bed.
const std::string kPlanted = kFarm + Steps({"tap #slot0/active", R"(wait-for "Bed 1")", R"(tap "Bog-cotton")",
                                            "tap #summary/confirm", "wait 2"});
const std::string kFarmAgain =
    Steps({"tap? #notice/ok", "tap? #topBar/home", "wait-scene Menu", "wait 0.6", "tap #farm/action",
           "wait-scene Farming", "wait 1", "tap #slot0/active", R"(wait-for "Bed 1")"});
/// The farm's shop, opened again where a failure may have left it open or closed it.
const std::string kFarmShop = kFarm + Steps({"tap #shopButton", "wait 1"});
const std::string kFarmShopAgain = Steps({"tap? #notice/ok", "tap? #claim", "wait 0.6", "tap? #panel/close",
                                          "wait-gone #tabs", "tap #shopButton", "wait 1"});
const std::string kFarmhand =
    Steps({"profile farmhand", "wait-scene Menu", "wait 0.6", "tap #farm/action", "wait-scene Farming", "wait 1"});
/// The raider's spin wheel, whose server gives water, a trap, a spin turn, a steal and then an attack.
const std::string kRaiderWheel = Steps({"profile raider", "wait-scene Menu", "wait 0.6", "tap #farm/action",
                                        "wait-scene Farming", "wait 1", "tap #spinButton/open", "wait-for #spinBtn"});
const std::string kRaidPicker = kRaiderWheel + Steps({"hold #spinBtn 1", "wait-scene FarmLoading 30", "wait 1"});
const std::string kStealBoard = kRaidPicker + Steps({"tap #card0/visit", "wait-scene FarmingSteal", "wait 1"});
const std::string kAttackBoard =
    kRaidPicker + Steps({"tap #Picker/close", "wait-scene Farming", "wait-scene FarmLoading 30", "wait 1",
                         "tap #card0/visit", "wait-scene FarmingAttack", "wait 1"});
/// After a raid that failed, a bed may be picked again where nothing was taken; the way home is open in any case.
std::string RaidAgain(std::string_view bed) {
  return Steps({"tap? #notice/ok", "wait 1", fmt::format("tap? {}", bed), "wait 4", "tap? #rewardPanel/claim", "wait 1",
                "tap #topBar/back", "wait-scene Farming"});
}
const std::string kArena = kVeteranMenu + Steps({"tap #arena/action", "wait 0.4", "wait-gone #veil"});
const std::string kFreeLobby = kArena + Steps({"tap #free/enter", R"(wait-for "1,480")"});

constexpr int kSomeTutorial = 1;
const std::string kVeteranProfile = Steps({kVeteranMenu, "tap #profile"});
const std::string kMenuAgain = Steps({"leave", kMenuWorks});

/// Shows the scanner a code that links.
void ScanLinkCode() {
  static const TemporaryFolder folder;
  const std::filesystem::path picture = folder.Path() / "code.png";
  ASSERT_EQ(std::system(fmt::format("qrencode -o {} 'quillmoor:link:1234'", picture.string()).c_str()), 0);
  Platform().qrScanner.LookAt(picture);
}

/// The first rows are sent while the game starts, when the network cannot be off at one call alone: the first of them
/// stands for a start without a network.
constexpr int kStartRoutes = 17;

/// One row a path that the client sends. A new request needs only its row here: KnowsEveryPathThatTheClientSends
/// reads the client's code and fails while a path has none.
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
    {"/api/reward/chapter/{chapter}", kVeteranMenu, "tap #story", kMenuAgain},
    {"/api/notifications/menu", kVeteran, kLaunch, kMenuWorks},
    // Leaving a battle changes nothing that the menu shows, so its reload may fail without leaving a balance behind.
    {"/api/pve/load", Steps({"profile new", "battle 1 1", "wait 2", "tap #pause", "tap #exit"}),
     Steps({"tap #leave", "wait 3"}), kMenuWorks},
    // Only a later start reports the version.
    {"/api/users/updateClientVersion/{version}", Steps({"pref FIRSTTIMEOPENING 1", "profile new"}), kLaunch, "wait-scene Menu"},
    {"/tracking/api/auth/login", kVeteran, kLaunch, kMenuWorks},
    {"/tracking/api/user/event", kVeteran, Steps({"battle 1 1", "wait 3"}), kMenuAgain, "energy"},

    // Logging in, and the first battle.
    {"/account/api/auth/loginIncognito", "wait-scene Login", "tap #guest",
     Steps({"tap #guest", "wait-scene Tutorial"})},
    {"/api/users/heros", "wait-scene Login", Steps({"tap #guest", "wait 3"}),
     Steps({"wait-scene Tutorial", R"(wait-for "Once, a Great Lantern")", "tap #next", "tap #next",
            R"(wait-for "snoring under the peat")"})},
    {"/account/api/auth/requestOtp/{email}", kEmailLogin, R"(tap "Send code")",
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
    {"/api/users/reductRevival/{plant}", kDeadPlant, "tap #byGems", Steps({"tap #byGems", R"(wait-for "00:29:")"})},

    // The shop.
    {"/api/users/buyitem", kNewShopper + Steps({"tap #gold/plus", "tap #itemsTab", "tap #smallhealth/buy"}),
     "tap #confirm", Steps({"tap #smallhealth/buy", "tap #confirm", "tap #claim", R"(wait-for "850")"})},
    {"/api/users/gem2gmoxa/{gems}", kGemExchange, kTypedGems, kGemsAgain},
    {"/api/users/buyGemFromGmoxa", kGemExchange + kTypedGems, "tap #confirm", kGemsAgain},
    {"/api/ads/start", kEnergyPanel, "tap #watch", kWatched},
    {"/api/ads/finish/{advert}/{kind}", kEnergyPanel, "tap #watch", kWatched},

    // The profile.
    {"/api/users/changename", kGuestProfile, Steps({"tap #rename", "tap #newName", R"(type "Morwenna")", "tap #free"}),
     Steps({"tap? #rename", "tap #newName", "key backspace 8", R"(type "Morwenna")", "tap #free", "wait-gone #newName",
            R"(expect "morwenna")"})},
    {"/api/users/changeavatar", kGuestProfile, Steps({"tap #pencil", "tap #avatars/portrait:2", R"(tap "Wear it")"}),
     Steps({"tap? #pencil", "tap #avatars/portrait:2", R"(tap "Wear it")", "wait 0.1",
            "expect-sent /api/users/changeavatar"})},
    {"/api/users/setLanguage/{language}", kGuestProfile, Steps({"tap #language", R"(tap "Español")", "tap #confirm"}),
     Steps({"tap? #language", R"(tap "Español")", "tap #confirm", "wait-scene Loading", "wait-scene Menu"})},
    {"/api/users/requestSyncGuestAccount/{email}", kSaveProgress, R"(tap "Send code")",
     Steps({"tap #code", R"(type "1")", "key enter", R"(tap "Send code")", R"(tap "Ok")", "tap #code", "key backspace",
            "type-code peat@example.com", "tap #policy", "tap #save", "tap #save_data_reward/claim"})},
    {"/api/users/syncGuestAccount",
     kSaveProgress +
         Steps({R"(tap "Send code")", R"(tap "Ok")", "tap #code", "type-code peat@example.com", "tap #policy"}),
     "tap #save",
     Steps({"tap? #save", "tap #save_data_reward/claim", "tap #rewardPanel/claim", "wait-scene Loading",
            "wait-scene Menu"})},
    {"/account/api/auth/changeServer", kVeteranProfile, Steps({"tap #server", "tap #serverRow:2"}),
     Steps({"tap? #server", "tap #serverRow:2", "wait-scene Tutorial"})},
    {"/api/users/linkAccount/{code}", kVeteranProfile + Steps({"tap #scan", R"(wait-for "Drop a picture")", "wait 0.3"}), "",
     kMenuAgain, "", "", ScanLinkCode},
    {"/api/users/registerFCMToken", "wait-scene Login", Steps({"tap #guest", "wait 3"}),
     Steps({"tap? #guest", "wait-scene Tutorial"})},
    {"/api/users/getRewardLog", kVeteranProfile, "tap #rewardLog",
     Steps({"tap? #reward_log/close", "tap #rewardLog", R"(wait-for "Earned by")"})},
    {"/v1/shortLinks", kVeteranProfile, "tap #referral/copy", Steps({"tap #referral/copy", R"(wait-for "Copied!")"})},
    {"/api/pve/openCard", Steps({kVeteran, "battle 1 1", "wait 90", "scene BonusCards", "tap #show", "wait 1"}),
     "tap #card:1/open", Steps({"tap? #card:1/open", "wait 1.5", "tap #card:2/open", "wait 1.5", "tap #claim"})},
    {"/api/tutorial/buyitem/{item}", Steps({kNewShopper, "tap #gold/plus", "tap #itemsTab"}), "tap #gift/buy",
     Steps({"tap? #gift/buy", "wait 1", kMenuAgain}), "", "", [] { FindFirst<ShopFreeItemCard>()->ShowCard(); }},

    // The daily round.
    {"/api/users/loginDay", "profile regular", kLaunch,
     Steps({"wait-scene Menu", "wait 1", "tap? #calendar/close", "tap #daily", R"(wait-for "Today's reward")",
            "expect #checkin"})},
    {"/api/users/rewardLogin", Steps({"profile regular", "wait-scene Menu", R"(wait-for "Today's reward")"}),
     "tap #checkin", Steps({"tap? #rewardPanel/claim", "tap #checkin", "wait-for #rewardPanel/claim", R"(expect "x20")"})},
    {"/api/mails/all", kVeteranMenu, "tap #mail",
     Steps({"tap? #mail_box/close", "tap #mail", R"(tap "Welcome to the moor")",
            R"(wait-for "The plants of the moor are glad you came.")"})},
    {"/api/mails/read/{mail}", kMailbox, R"(tap "Welcome to the moor")",
     Steps({kMailboxAgain, R"(tap "A gift for the road")", R"(tap "Welcome to the moor")", "wait 0.5",
            R"(wait-for "The plants of the moor are glad you came.")"})},
    {"/api/mails/claim/{mail}", kMailbox + Steps({R"(tap "A gift for the road")", "wait-for #claim"}), "tap #claim",
     Steps({kMailboxAgain, R"(tap "A gift for the road")", "tap #claim", "tap #rewardPanel/claim",
            R"(wait-for "12,050")"})},
    {"/api/mails/openlink/{mail}", kMailbox + Steps({R"(tap "News from the moor")", "wait-for #open"}), "tap #open",
     Steps({kMailboxAgain, R"(tap "News from the moor")", "tap #open", "wait 0.6", "tap #mail_box/close",
            R"(wait-gone "News from the moor")"})},
    {"/api/events/claimDailyMission", kWonMission, "tap #claim",
     Steps({"tap? #rewardPanel/claim", R"(wait-for "5/5")", "tap #claim", "tap #rewardPanel/claim",
            R"(wait-for "Done")"})},
    {"/api/events/claimMission", kWonMission + Steps({"tap #milestones", R"(wait-for "Victor")"}), "tap #claim",
     Steps({"tap? #rewardPanel/claim", R"(wait-for "1/1")", "tap #claim", "tap #rewardPanel/claim",
            R"(wait-for "1/5")"})},
    {"/api/storage/cards", kVeteranMenu, "tap #cards",
     Steps({"tap? #topBar/back", "wait-for #cards", "tap #cards", R"(wait-for "Gold")"})},
    {"/api/users/usecard/{card}",
     kVeteranMenu + Steps({"tap #cards", R"(wait-for "Gold")", "tap #card:2/states/Active/button", "wait-for #confirm"}),
     "tap #confirm",
     Steps({"tap? #card:2/states/Active/button", "tap #confirm", R"(wait-for "Left: 7D")", R"(expect "Locked")"})},

    // The storage.
    {"/api/users/openChest/{chest}", kStorage + Steps({"tap #chestsTab", "tap #chest_card_01"}), "tap #chests/action",
     Steps({kStorageAgain, "tap #chestsTab", "tap #chest_card_01", "tap #chests/action", "wait-for #next", "tap #next",
            "tap #claim", "wait-gone #claim"})},
    {"/api/users/openBox/{box}", kStorage + Steps({"tap #boxesTab", "wait-for #box_card_00"}), "tap #boxes/action",
     Steps({kStorageAgain, "tap #boxesTab", "tap #boxes/action", "wait-for #claim", "tap #claim", "wait-gone #claim"})},
    {"/api/evolution/crystal/merge/crystal", kStorage + Steps({"tap #crystalsTab", "tap #crystal_cell_03"}),
     "tap #crystals/action", kMergedAgain},
    {"/api/evolution/crystal/merge",
     kStorage + Steps({"tap #crystalsTab", "tap #crystal_cell_03", "tap #crystals/action", "wait-gone #merge_panel/cover"}),
     "tap #merge", kMergedAgain},

    // What the plants wear, and their evolution.
    {"/api/heros/addorb", kThistle + Steps({"tap #orbSlot:3", R"(wait-for "Orb 3")"}), "tap #equip",
     Steps({kThistleAgain, "tap #orbSlot:3", R"(wait-for "Orb 3")", "tap #equip", R"*(wait-for "405(+51)")*"})},
    {"/api/heros/removeorb",
     kThistle + Steps({"tap #orbSlot:3", R"(wait-for "Orb 3")", "tap #equip", R"*(wait-for "405(+51)")*",
                       "tap #orbSlot:3", R"(wait-for "Unequip")"}),
     "tap #unequip",
     Steps({kThistleAgain, R"*(wait-for "405(+51)")*", "tap #orbSlot:3", R"(wait-for "Unequip")", "tap #unequip",
            R"*(wait-for "393(+39)")*"})},
    {"/api/heros/addpet", kThistle + Steps({"tap #petSlot", R"(wait-for "Wren")", "tap #items/pet_cell_01",
                                             R"(wait-for "Newt")"}),
     "tap #equip",
     Steps({kThistleAgain, "tap #petSlot", R"(wait-for "Wren")", "tap #items/pet_cell_01", R"(wait-for "Newt")",
            "tap #equip", "wait 0.5", "tap #petSlot", R"(wait-for "Unequip")", R"(expect "Newt")"})},
    {"/api/heros/removepet/{plant}", kThistle + Steps({"tap #petSlot", R"(wait-for "Unequip")"}), "tap #unequip",
     Steps({kThistleAgain, "tap #petSlot", R"(wait-for "Unequip")", "tap #unequip", "wait 0.5", "tap #petSlot",
            R"(wait-for "Choose a pet")"})},
    {"/api/evolution/orb/{orb}/condition", kThistle + Steps({"tap #orbSlot:3", R"(wait-for "Ember Orb")"}), "tap #evolve",
     Steps({kThistleAgain, "tap #orbSlot:3", R"(wait-for "Ember Orb")", "tap #evolve", R"(wait-for "6/1")",
            R"(expect "24/3")"})},
    {"/api/v2/evolution/orb/{orb}",
     kThistle + Steps({"tap #orbSlot:3", R"(wait-for "Ember Orb")", "tap #evolve", R"(wait-for "6/1")"}),
     "tap #cost/evolve",
     Steps({R"(tap? "Carry on")", kThistleAgain, "tap #orbSlot:3", R"(wait-for "Ember Orb")", "tap #evolve",
            R"(wait-for "6/1")", R"(expect "24/3")", "tap #cost/evolve", R"(wait-for "Carry on")"})},

    {"/api/evolution/hero/{plant}/condition", kBurdock, Steps({"tap #growth/evolve", "wait 1"}),
     Steps({"tap? #evolve_plant/panel/close", "wait-gone #evolve_plant", "tap #growth/evolve", R"(wait-for "It takes")"})},
    {"/api/evolution/hero/{plant}", kBurdock + Steps({"tap #growth/evolve", R"(wait-for "It takes")", "wait 1"}),
     "tap #cost/evolve",
     Steps({"tap? #evolve_plant/panel/close", "wait-gone #evolve_plant", "tap #growth/evolve", R"(wait-for "It takes")",
            "tap #cost/evolve", R"(wait-for "Carry on")"})},
    {"/api/evolution/pet/{pet}/condition", kMoth, Steps({"tap #evolve", "wait 1"}),
     Steps({"tap? #evolve_pet/panel/close", "wait-gone #evolve_pet", "tap #evolve", R"(wait-for "6/40")"})},
    {"/api/evolution/pet/{pet}", kMoth + Steps({"tap #evolve", R"(wait-for "6/40")", "wait 1"}), "tap #cost/evolve",
     Steps({"tap? #evolve_pet/panel/close", "wait-gone #evolve_pet", "tap #evolve", R"(wait-for "6/40")",
            "tap #cost/evolve", R"(wait-for "Carry on")"})},

    // The laboratory.
    {"/api/lab/fusion/data", kLab, Steps({"tap #fusion/enter", "wait 1"}),
     Steps({"tap? #fusion/enter", R"(wait-for "Choose three of one rarity from the list.")", kThreePlants, kFusedAgain})},
    {"/api/lab/fusion/hero", kFusionRoom + kThreePlants, "tap #fuse", Steps({kThreePlants, kFusedAgain})},
    {"/api/lab/fusion/orb", kOrbFusion + kThreeOrbs, "tap #fuse", Steps({kThreeOrbs, kFusedAgain})},
    {"/api/lab/fusion/pet", kPetFusion + kThreePets, "tap #fuse", Steps({kThreePets, kFusedAgain})},
    {"/api/crafting/config/chest", kLab, Steps({"tap #crafting/enter", "wait 1"}),
     Steps({"tap #heading/back", "wait 0.6", "tap #crafting/enter", kCraftedAgain})},
    {"/api/crafting/chest/{grade}", kCrafting + Steps({"tap #gradeD", R"(wait-for "80%")"}), "tap #chest/craft", kCraftedAgain},
    {"/api/crafting/config/box", kCrafting, Steps({"tap #boxTab", "wait 1"}), kBoxCraftedAgain},
    {"/api/crafting/box/{grade}", kBoxes, "tap #box/craft", kBoxCraftedAgain},
    {"/api/crafting/config/pet", kLab, Steps({"tap #hatch/enter", "wait 1"}),
     Steps({"tap #heading/back", "wait 0.6", "tap #hatch/enter", R"(wait-for "Pet Hatch")", "wait 0.6", kHatchedAgain})},
    {"/api/crafting/pet/{grade}", kHatch, "tap #actions/hatch", kHatchedAgain},

    // The wheel.
    {"/api/users/gacha/{spins}", kWheel, Steps({"tap #spinOne", "wait 1"}),
     Steps({"tap? #rewardPanel/claim", R"(wait-for "x12")", "tap #spinOne", R"(wait-for "x11")",
            "wait-for #rewardPanel/claim 8"})},

    // The farm.
    {"/api/farm/config", kVeteranMenu, Steps({"tap #farm/action", "wait 3"}), kFarmAgain},
    {"/api/farm/load", kVeteranMenu, Steps({"tap #farm/action", "wait 3"}), kFarmAgain},
    {"/api/farm/beginFarmTutorial", Steps({"profile farmer", "wait-scene Menu", "wait 0.6"}),
     Steps({"tap #farm/action", "wait 3"}),
     // A refusal does not keep the lesson away; one that found no farm can be left, and starts again.
     Steps({"wait-scene FarmingTutorial", "wait 2", "tap? #topBar/home", "wait 3", "tap? #farm/action",
            "wait-scene FarmingTutorial", "wait 2", "tap #selectSlot/button", "wait 1", "tap #selectPlant/button",
            "wait 1", "tap #plantButton/button", "wait 1", "tap #growing/dim"}),
     // The lesson's farm loads beside the request, and a first visit fills the farm from its table.
     "farm water"},
    {"/api/farm/tutorial/planting",
     Steps({"profile farmer", "wait-scene Menu", "tap #farm/action", "wait-scene FarmingTutorial", "wait 2",
            "tap #selectSlot/button", "wait 1", "tap #selectPlant/button", "wait 1"}),
     // A lesson whose planting failed ends, and the bed is the player's to plant.
     "tap #plantButton/button",
     Steps({"tap? #close", "wait 1", "tap #slot0/active", R"(wait-for "Bed 1")", R"(tap "Bog-cotton")",
            "tap #summary/confirm", "wait 2", "expect #slot0/farming/timer/time"})},
    {"/api/farm/planting", kFarm + Steps({"tap #slot0/active", R"(wait-for "Bed 1")", R"(tap "Bog-cotton")"}),
     "tap #summary/confirm",
     Steps({"tap? #close", "tap? #slot0/active", R"(tap? "Bog-cotton")", "tap #summary/confirm", "wait 2",
            R"(expect "100")", "expect #slot0/farming/timer/time"})},
    {"/api/farm/unlock", kFarm + Steps({"tap #slot2/unlock", R"(wait-for "Buy this bed for your farm?")"}),
     "tap #confirm",
     Steps({"tap? #close", "tap #slot2/unlock", "tap #confirm", "wait 2", R"(expect "11,850")", "expect #slot2/active"})},
    {"/api/farm/setTrap", kPlanted + Steps({"tap #slot0/farming", "wait-for #items/trap"}), "tap #items/trap",
     Steps({"wait 1", "tap #slot0/farming", "tap #items/trap", "wait 1", R"(expect "x1")"})},
    {"/api/farm/reduceHarvestTime", kPlanted + Steps({"tap #slot0/farming", "wait-for #items/moxa"}),
     "tap #items/moxa",
     Steps({"wait 1", "tap #slot0/farming", "tap #items/moxa", "wait 2", R"(expect "4,940")"})},
    {"/api/farm/cancel", kPlanted + Steps({"tap #slot0/farming", "tap #items/cancel", "wait-for #summary/confirm"}),
     "tap #summary/confirm",
     Steps({"wait 1", "tap #slot0/farming", "tap #items/cancel", "tap #summary/confirm", "wait 2",
            "wait-for #slot0/active"})},
    {"/api/farm/harvest",
     kPlanted + Steps({"tap #slot0/farming", "tap #items/trap", "wait 1", "skip 3300", "wait 3"}), "tap #slot0/harvest",
     Steps({"wait 1", "tap #slot0/harvest", R"(wait-for "Claim")", R"(tap "Claim")",
            R"(wait-for "Plant the same plant in this bed again?")"})},
    {"/api/farm/killZombie",
     kFarm + Steps({"tap #slot2/unlock", "tap #confirm", "wait 2", "tap #slot2/active", R"(wait-for "Bed 3")",
                    R"(tap "Bog-cotton")", "tap #summary/confirm", "wait 2", "skip 800", "wait 25"}),
     Steps({"drag 980,250 1250,250", "drag 1250,230 980,230", "drag 980,270 1250,270", "drag 1250,250 980,250",
            "drag 980,240 1250,240", "drag 1250,260 980,260", "wait 2"}),
     Steps({"tap #topBar/home", "wait-scene Menu", "tap #farm/action", "wait-scene Farming", "wait 5",
            "expect #slot2/farming"})},

    // The farm's market. A purchase that failed is made again, and the farm shows what the server settled.
    {"/api/farm/getMoxaPrice/{item}", kFarm, Steps({"tap #shopButton", "wait 1"}),
     Steps({kFarmShopAgain, R"(wait-for "0.35")", R"(wait-for "2.5")"})},
    {"/api/farm/buyItemByMoxa", kFarmShop + Steps({"tap #buyWater/open", "wait 1"}), Steps({"tap #confirm", "wait 1"}),
     Steps({"tap? #notice/ok", "tap? #claim", "wait 1", "tap #confirm", "wait 1", "tap #claim", "wait 1.5",
            R"(expect "130")", R"(expect "4,996.5")"})},
    {"/api/users/buyitem", kFarmShop, Steps({"tap #water_1/buy", "tap #confirm"}),
     Steps({kFarmShopAgain, "tap #water_1/buy", "tap #confirm", "wait 1", "tap #claim", "wait 1.5",
            R"(expect "220")", R"(expect "11,985")"}),
     "", "farm"},
    {"/api/users/buyGemFromGmoxa", kFarmShop + Steps({"tap #getGems/open", "tap #count", R"(type "100")", "wait 0.2"}),
     Steps({"tap #confirm", "wait 1"}),
     Steps({"tap? #notice/ok", "tap? #claim", "wait 1", "tap #confirm", "wait 1", "tap #claim", "wait 1.5",
            R"(expect "12,100")", R"(expect "4,750")"}),
     "", "farm"},
    {"/api/farm/pool", kFarm, Steps({"tap #poolButton", "wait 1"}),
     Steps({"tap? #notice/ok", "tap? #pool/close", "wait-gone #pool", "tap #poolButton", R"(wait-for "128,500")"})},
    {"/api/farm/log", kFarmhand, Steps({"tap #logButton", "wait 1"}),
     Steps({"tap? #notice/ok", "tap? #log/close", "wait-gone #log", "tap #logButton", R"(wait-for "thorny moss")"})},
    {"/api/farm/spin", kRaiderWheel, "tap #spinBtn",
     Steps({"tap? #notice/ok", "wait 1", "tap #spinBtn", "wait 5", R"(expect "75")"})},
    {"/api/farm/steal", kStealBoard, "tap #slot0/hidenSteal", RaidAgain("#slot0/hidenSteal")},
    {"/api/farm/attack", kAttackBoard, "tap #slot1/hiddenAtk", RaidAgain("#slot1/hiddenAtk")},

    // The arena.
    {"/api/pvp/beginPVPInfo", kArena, "tap #free/enter",
     Steps({"tap? #notice/ok", "tap? #back", "tap #free/enter", R"(wait-for "1,480")"})},
    {"/api/pvp/leaderboard/{season}", kFreeLobby, "tap #leaderboard",
     Steps({"tap? #leaderboard/close", "wait-gone #leaderboard/close", "tap #leaderboard", "wait-for #mine/name"})},
    {"/api/pvp/seasonrecent/{page}/histories", kFreeLobby, "tap #history",
     Steps({"tap? #history/close", "wait-gone #history/close", "tap #history", "wait-for #mine/name"})},
    {"/api/pvp/findmatch", kFreeLobby, Steps({"tap #find", "wait 8"}),
     Steps({"wait-for #find 30", R"(expect "x5")", "tap #find", "wait-scene PvPGamePlay 40"})},
    {"/api/pvp/findmatchTutorial", kFreeLobby, Steps({"tap #find", "wait 8"}),
     Steps({"wait-for #find 30", R"(expect "x5")"}), "", "", [] { PvpLevels().SetTut(true); }},
    {"/api/pvp/submitResult", Steps({kVeteran, "arena pvp_free", "wait 4", "tap #pause", R"(wait-for "Give up" 3)"}),
     R"(tap "Give up")", Steps({"wait-scene Menu 30", "wait 0.6", "leave", kMenuWorks})},

    // What the screens of modes to come fetch; their loads are called as those screens will.
    {"/api/startgame/loaddata", kVeteranMenu, "", kMenuWorks, "", "", [] { Database().LoadData(); }},
    {"/api/startgame/tutorial", kVeteranMenu, "", kMenuWorks, "", "", [] { Data().GetTutorialDataTask(); }},
    {"/api/users/saveTutorial/{lesson}", kVeteranMenu, "", kMenuWorks, "", "", [] { Data().CompleteTutorial(kSomeTutorial); }},
    {"/api/pve/currentStrategic", kVeteranMenu, "", kMenuWorks, "", "", [] { Levels().GetCurrentStrategicAsync(); }},
    {"/api/users/ticket4gacha", kVeteranMenu, "", kMenuWorks, "", "", [] { Data().GetLuckyWheelDataAsync(); }},
    {"/api/users/gacha/items", kVeteranMenu, "", kMenuWorks, "", "",
     [] {
       Data().GetLuckeyWheelRewards()->clear();
       Data().GetLuckyWheelDataAsync();
     }},
    {"/api/events/dailymission", kVeteranMenu, "", kMenuWorks, "", "", [] { Data().GetDefaultMissionData(); }},
    {"/api/pvp/getPVPMode", kVeteranMenu, "", kMenuWorks, "", "",
     [] { PvpLevelDataController::Instance()->GetPvpModeData(); }},
    {"/api/storage/boxs", kVeteranMenu, "", kMenuWorks, "", "", [] { Database().GetOrbBox(); }},
    {"/api/storage/chests", kVeteranMenu, "", kMenuWorks, "", "", [] { Database().GetChest(); }},
    {"/api/storage/crystals", kVeteranMenu, "", kMenuWorks, "", "", [] { Database().GetCrystalDatas(); }},
    {"/api/storage/farm/items", kVeteranMenu, "", kMenuWorks, "", "", [] { Database().GetFarmStorage(); }},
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

/// The client's view of the balances, the stored items, the crystals and the farm's items, while a player is logged in,
/// by the names that the server's holdings give them.
std::map<std::string, double> BookedBalances() {
  std::map<std::string, double> booked{{"gold", User().Gold()}, {"gem", User().gem}, {"gmoxa", User().gmoxa}};
  for (const auto& item : *Database().storageItems) booked[item->type] = item->quantity;
  for (const auto& crystal : *Database().crystals)
    booked[localserver::CrystalReward(crystal->type, crystal->color)] = crystal->quantity;
  for (const auto& item : *Database().farmItems) booked["farm item " + item->type] = item->quantity;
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
  // As a phone has, so that each login also registers it.
  BadAnswerTest() { session.NextSettings().pushToken = "push-1"; }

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

  // The fault meets the request for the row's path alone, and not one below it, such as an evolution's conditions.
  constexpr auto kExactly = driver::ScriptedNetwork::Reach::Exactly;
  if (kind == "offline") {
    Play("network off");
  } else {
    session.Network().AddFault(route.path, kind, kExactly);
  }
  const std::size_t sentBefore = session.Network().SentTo(route.path, kExactly).size();
  if (route.call) route.call();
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
  if (kind != "offline")
    EXPECT_GT(session.Network().SentTo(route.path, kExactly).size(), sentBefore) << "The steps did not send it";
}

INSTANTIATE_TEST_SUITE_P(Sweep, BadAnswerTest, ValuesIn(Cases()), CaseName);

std::string ReadSource(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// What the code appends to a path at `at`: each `/ "literal"` as itself, and each `/ expression` as "{}", the segment
/// that the client fills in.
std::vector<std::string> SegmentsAppendedAt(std::string_view code, std::size_t at) {
  const auto skipSpaces = [&] {
    while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
  };
  std::vector<std::string> segments;
  while (true) {
    skipSpaces();
    if (at + 1 >= code.size() || code[at] != '/' || code[at + 1] == '/' || code[at + 1] == '=') return segments;
    ++at;
    skipSpaces();
    if (at < code.size() && code[at] == '"') {
      const std::size_t end = code.find('"', at + 1);
      segments.emplace_back(code.substr(at + 1, end - at - 1));
      at = end + 1;
      continue;
    }
    const std::size_t start = at;
    for (int depth = 0; at < code.size(); ++at) {
      const char c = code[at];
      if (c == '(') ++depth;
      if (depth == 0 && (std::isspace(static_cast<unsigned char>(c)) ||
                         std::string_view("/;,{}()]?").find(c) != std::string_view::npos))
        break;
      if (c == ')') --depth;
    }
    if (at == start) return segments;
    segments.emplace_back("{}");
  }
}

std::string Joined(std::string_view endpoint, const std::vector<std::string>& segments) {
  std::string path(segments.empty() || !endpoint.ends_with('/') ? endpoint : endpoint.substr(0, endpoint.size() - 1));
  for (const std::string& segment : segments) path.append("/").append(segment);
  return path;
}

/// The paths that the screens of the templates begin, which their code completes: an attribute that holds one, and
/// the code that appends to that field. A template that is made for each of its kinds, such as the crafting screen's
/// for chests and for boxes, has the kind for the first segment that its code appends.
void AddTemplatePaths(const std::vector<std::string>& code, std::set<std::string>& paths) {
  const std::filesystem::path root = "assets/templates";
  std::map<std::string, std::string> templates;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".xml") continue;
    templates[std::filesystem::relative(entry.path(), root).replace_extension().string()] = ReadSource(entry.path());
  }
  // Each template by the kinds that it is made for: the nodes made from it, and the kind that each gives it.
  std::map<std::string, std::vector<std::string>> kinds;
  for (const std::string& text : templates | std::views::values) {
    for (std::size_t at = text.find("from=\""); at != std::string::npos; at = text.find("from=\"", at + 1)) {
      const std::size_t nameEnd = text.find('"', at + 6);
      const std::string_view node = std::string_view(text).substr(at, text.find('>', at) - at);
      const std::size_t kind = node.find(" kind=\"");
      if (kind == std::string_view::npos) continue;
      kinds[text.substr(at + 6, nameEnd - at - 6)].emplace_back(
          node.substr(kind + 7, node.find('"', kind + 7) - kind - 7));
    }
  }
  const std::regex attribute(R"re((\w+)="(/api/[^"]*)")re");
  for (const auto& [name, text] : templates) {
    const std::vector<std::string>& made = kinds[name];
    for (std::sregex_iterator it(text.begin(), text.end(), attribute), end; it != end; ++it) {
      const std::string field = fmt::format("Endpoint{{{}}})", (*it)[1].str());
      for (const std::string& source : code) {
        for (std::size_t at = source.find(field); at != std::string::npos; at = source.find(field, at + 1)) {
          std::vector<std::string> segments = SegmentsAppendedAt(source, at + field.size());
          if (made.empty() || segments.empty()) paths.insert(Joined((*it)[2].str(), segments));
          for (const std::string& kind : made) {
            segments.front() = kind;
            paths.insert(Joined((*it)[2].str(), segments));
          }
        }
      }
    }
  }
}

/// Every path that the client can send, read from its code and its templates, with "{}" for each segment that it
/// fills in: each use of the catalogue with what it appends, each endpoint that a file declares for itself, each path
/// that follows a server's address in a format, and the paths that templates begin.
std::set<std::string> PathsThatTheClientSends() {
  const std::regex declared(R"re(Endpoint (\w+)\{"([^"]+)"\})re");
  const std::regex used(R"re(Subdirectory::(\w+))re");
  const std::regex formatted(R"re("\{\}(/[\w/]+))re");
  const std::string catalogue = ReadSource("src/network/subdirectory.h");
  std::map<std::string, std::string> catalogued;
  for (std::sregex_iterator it(catalogue.begin(), catalogue.end(), declared), end; it != end; ++it) {
    catalogued[(*it)[1]] = (*it)[2];
  }
  std::set<std::string> paths;
  std::vector<std::string> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
    const std::filesystem::path& file = entry.path();
    if (file.string().starts_with("src/localserver") || file == "src/network/subdirectory.h") continue;
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    const std::string& code = sources.emplace_back(ReadSource(file));
    for (std::sregex_iterator it(code.begin(), code.end(), used), end; it != end; ++it) {
      const auto found = catalogued.find((*it)[1]);
      EXPECT_NE(found, catalogued.end()) << file << " names " << (*it)[0] << ", which the catalogue lacks";
      const auto after = static_cast<std::size_t>(it->position() + it->length());
      // The text of an endpoint is sent only as what is made of it, such as a field that a template sets.
      if (found != catalogued.end() && !std::string_view(code).substr(after).starts_with(".path"))
        paths.insert(Joined(found->second, SegmentsAppendedAt(code, after)));
    }
    for (const std::regex* pattern : {&declared, &formatted}) {
      const int group = pattern == &declared ? 2 : 1;
      for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end; ++it)
        paths.insert((*it)[group]);
    }
  }
  AddTemplatePaths(sources, paths);
  return paths;
}

/// The path below the server, without the prefix of the account server or the tracking service.
std::string_view OnItsServer(std::string_view path) {
  for (const std::string_view service : {"/account", "/tracking"}) {
    if (path.starts_with(service) && path.substr(service.size()).starts_with("/api/"))
      return path.substr(service.size());
  }
  return path;
}

/// How closely a row's path is one that the client sends: segment for segment, where "{}" takes any one and a
/// segment in braces of the row's, such as "{plant}", only a "{}"; the more of its own segments agree, the closer.
std::optional<int> Closeness(std::string_view row, std::string_view sent) {
  const auto segments = [](std::string_view path) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(path, '/')) {
      if (!part.empty()) parts.emplace_back(part.begin(), part.end());
    }
    return parts;
  };
  const std::vector<std::string_view> rowParts = segments(row), sentParts = segments(sent);
  if (rowParts.size() != sentParts.size()) return std::nullopt;
  int agreeing = 0;
  for (std::size_t i = 0; i < rowParts.size(); ++i) {
    if (rowParts[i] == sentParts[i]) {
      ++agreeing;
    } else if (sentParts[i] != "{}") {
      return std::nullopt;
    }
  }
  return agreeing;
}

// A new request belongs in the sweep: give it a row of kRoutes, with the path that it is sent to, whole.
TEST(BadAnswerSweep, KnowsEveryPathThatTheClientSends) {
  const std::set<std::string> paths = PathsThatTheClientSends();
  ASSERT_GT(paths.size(), 40U) << "the code was not found";
  // Each row stands for the path that it is closest to.
  std::set<std::string> swept;
  for (const Route& route : kRoutes) {
    std::optional<int> best;
    std::string closest;
    for (const std::string& path : paths) {
      const std::optional<int> closeness = Closeness(OnItsServer(route.path), path);
      if (closeness && (!best || *closeness > *best)) std::tie(best, closest) = std::tie(closeness, path);
    }
    EXPECT_TRUE(best.has_value()) << route.path << " is not a path that the client sends";
    swept.insert(closest);
  }
  for (const std::string& path : paths) EXPECT_TRUE(swept.contains(path)) << path << " has no row in the sweep";
}

}  // namespace
}  // namespace qm
