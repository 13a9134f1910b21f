/*
 * Checks the arena's rules without playing a match: who wins, which enemies a level hands out, and
 * how the automatic opponent's settings are read and turned into a tray of items. Most inputs are
 * short JSON texts read into the same records the game uses, with fields left out on purpose to
 * show the defaults. Only the level tests need the engine, for its dice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/end_rule.h"
#include "data/records/modes/bot_pvp_data.h"
#include "data/records/modes/pvp_level_data.h"
#include "data/remote_texts.h"
#include "engine/serial/record.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

// Each step is reached only when the one before it leaves the match open. With a setting of 120, K
// is 1: 1000 against 1000 wins in spite of 0 kills to 20, and 900 against 1000 loses in spite of
// 20 to 0.
TEST(ArenaEndRule, MoreHealthWinsAndOnEqualHealthThePowerThenTheKillsDecide) {
  struct Case {
    MatchStanding standing;
    std::string_view result;
  };
  // In the first two cases the kills point the other way, so only the health can explain the
  // result. In the last one, a health that is not a number loses even to 0.
  const Case cases[] = {
      {{.health1 = 55.0f, .health2 = 54.9f, .killed1 = 0, .killed2 = 9}, "win"},
      {{.health1 = 54.9f, .health2 = 55.0f, .killed1 = 9, .killed2 = 0}, "lose"},
      // K is the setting in whole hundreds: 80 gives 0, so the kills decide, and equal kills lose.
      {{.health1 = 60,
        .health2 = 60,
        .powerLevel = 900,
        .competitorPowerLevel = 1000,
        .powerLevelX = 80,
        .killed1 = 12,
        .killed2 = 11},
       "win"},
      {{.health1 = 60,
        .health2 = 60,
        .powerLevel = 900,
        .competitorPowerLevel = 1000,
        .powerLevelX = 80,
        .killed1 = 11,
        .killed2 = 11},
       "lose"},
      {{.health1 = 60,
        .health2 = 60,
        .powerLevel = 900,
        .competitorPowerLevel = 1000,
        .powerLevelX = 120,
        .killed1 = 20,
        .killed2 = 0},
       "lose"},
      {{.health1 = 60,
        .health2 = 60,
        .powerLevel = 1000,
        .competitorPowerLevel = 1000,
        .powerLevelX = 120,
        .killed1 = 0,
        .killed2 = 20},
       "win"},
      {{.health1 = std::numeric_limits<float>::quiet_NaN(), .health2 = 0}, "lose"},
  };
  for (const Case& entry : cases) {
    // The values are printed on failure because the loop alone would not tell which case broke.
    EXPECT_EQ(DecideResult(entry.standing), entry.result)
        << entry.standing.health1 << " " << entry.standing.health2 << " " << entry.standing.powerLevelX;
  }
}

/// The picks draw from the engine's dice.
using ArenaLevel = EngineTest;

// The waves are the same for each level, so the tests differ only in their monsters. The doubled
// braces are how the format string writes a single one.
PvpLevelData Level(std::string_view monsters) {
  return *FromJson<PvpLevelData>(fmt::format(R"({{"monster": {}, "wave": [3, 4, 5], "wavetime": [10]}})", monsters));
}

TEST_F(ArenaLevel, PicksTakeFromTheQuotasUntilTheyRunOutAndAnUnlimitedKindNever) {
  PvpLevelData limited = Level(R"([{"monsterId": 1001, "quantity": 2}, {"monsterId": 1002, "quantity": 1}])");
  std::map<int, int> drawn;
  // The order of the draws is random, but the quotas of 2 and 1 add up to 3, so three draws must
  // empty both and the counts are certain.
  for (int i = 0; i < 3; ++i) ++drawn[limited.GetEnemyIdHasQuota()];
  EXPECT_EQ(drawn, (std::map<int, int>{{1001, 2}, {1002, 1}}));
  // With no quota left the pick is 0, which stands for no enemy.
  EXPECT_EQ(limited.GetEnemyIdHasQuota(), 0);
  EXPECT_FALSE(limited.CheckQuota(1001));

  PvpLevelData open = Level(R"([{"monsterId": 1003, "quantity": 0, "type": "free"}])");
  for (int i = 0; i < 50; ++i) ASSERT_EQ(open.GetEnemyIdHasQuota(), 1003);
  // After 50 picks the quantity is one below the unlimited mark, not 50 below, so the picks do not
  // add up and the kind cannot run out.
  EXPECT_EQ(open.monster[0].quantity, PvpEnemyData::kUnlimited - 1);

  PvpLevelData none = Level("[]");
  EXPECT_EQ(none.GetEnemyIdHasQuota(), 0);
  EXPECT_FALSE(none.IsPlayable());
}

// 1002 and 1003 share the power 30, and the earlier one wins the tie.
TEST_F(ArenaLevel, TheStrongestKindIsTheFirstOfTheGreatestPowerAndIsKept) {
  PvpLevelData level = Level(R"([{"monsterId": 1001}, {"monsterId": 1002}, {"monsterId": 1003}])");
  std::map<int, int> power{{1001, 10}, {1002, 30}, {1003, 30}};
  // Captures the map by reference, so the change to 99 below would be seen by a new search.
  // Getting 1002 again shows that the first answer was stored.
  const auto powerOf = [&](int id) { return power[id]; };
  EXPECT_EQ(level.GetEnemyHasMaxPower(powerOf), 1002);
  power[1003] = 99;
  EXPECT_EQ(level.GetEnemyHasMaxPower(powerOf), 1002);

  PvpLevelData weak = Level(R"([{"monsterId": 1001}])");
  // A kind has to have more than 0 power to be chosen, so here the result is 0 and not 1001.
  EXPECT_EQ(weak.GetEnemyHasMaxPower([](int) { return 0; }), 0);
}

// The text has no block for Normal, and still its pet timing and delay come out filled in. None
// has no block of its own either and reads the one for Easy, hence the 9 twice.
TEST(ArenaBotTuning, ABlockWithoutPetTimingTakesTheDefaultsAndNoneMeansEasy) {
  const auto tuning = BotPvpData::Read(R"({"easy": {"activate_zombies": 9}, "hard": {"isswap": true}})", "");
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->GetBotPvpDataWithMode(PvpBotHardMode::None).activate_zombies, 9);
  EXPECT_EQ(tuning->GetBotPvpDataWithMode(PvpBotHardMode::Easy).activate_zombies, 9);
  EXPECT_TRUE(tuning->GetBotPvpDataWithMode(PvpBotHardMode::Hard).isswap);
  const BotPetSkillRemoteData& timing = tuning->GetBotPvpDataWithMode(PvpBotHardMode::Normal).botPetSkillData;
  EXPECT_EQ(timing.cooldownTime, 2);
  EXPECT_EQ(timing.farm_counter_zombie, 5);
  EXPECT_EQ(timing.sp_untouchable_hp, 95);
  EXPECT_EQ(tuning->GetBotPvpDataWithMode(PvpBotHardMode::Normal).smart.delay, 1);
}

TEST(ArenaBotTuning, AnUnreadableRemoteTextFallsBackToTheBuiltInOne) {
  // The second argument is used when the first cannot be parsed.
  const auto tuning = BotPvpData::Read("{not json", kBotPvp.builtIn);
  ASSERT_TRUE(tuning);
  EXPECT_GE(tuning->ranks.size(), 4U);
  EXPECT_GT(tuning->GetBotPvpDataWithMode(PvpBotHardMode::SuperHard).activate_zombies, 0);
}

// The values 100, 50 and 10 stay as listed: nothing sorts them.
TEST(ArenaBotTuning, TheRanksGiveTheirPlacesInOrder) {
  const auto tuning =
      BotPvpData::Read(R"({"ranks": [{"value": 0}, {"value": 100}, {"value": 50}, {"value": 10}]})", "");
  EXPECT_THAT(tuning->RankValues(), testing::ElementsAre(0, 100, 50, 10));
}

TEST(ArenaBotTuning, TheTrayHoldsCopiesOfTheCatalogueAndNoRevivalUnlessBrought) {
  // The transparent comparison lets the map be searched with a string_view without building a
  // string.
  std::map<std::string, std::shared_ptr<ItemData>, std::less<>> catalogue;
  for (const char* type : {"smallhealth", "bigmana", "revival"}) {
    catalogue[type] = std::make_shared<ItemData>(ItemData{.type = type, .quantity = 7, .limit = 3});
  }
  // An unknown type gives null, and that is what leaves a slot of the tray empty.
  const auto lookUp = [&](std::string_view type) -> std::shared_ptr<ItemData> {
    const auto found = catalogue.find(type);
    return found == catalogue.end() ? nullptr : found->second;
  };
  auto mode = FromJson<BotMode>(R"({"items": {"isRevival": false, "hp": {"type": "smallhealth", "amount": 2},
                                              "mana": {"type": "nomana", "amount": 1}}})");
  const auto tray = mode->GetItemsData(lookUp);
  // The tray keeps three places, health, mana and revival, and an unfilled one is null instead of
  // being dropped, so positions keep their meaning.
  ASSERT_EQ(tray.size(), 3U);
  ASSERT_TRUE(tray[0]);
  EXPECT_EQ(tray[0]->quantity, 2);
  // The tray's item took the amount 2 while the catalogue still says 7, so the item was copied.
  // Sharing it would let one match change the catalogue.
  EXPECT_EQ(catalogue["smallhealth"]->quantity, 7);
  EXPECT_FALSE(tray[1]);
  EXPECT_FALSE(tray[2]);
  mode->items.isRevival = true;
  EXPECT_EQ(mode->GetItemsData(lookUp)[2]->type, "revival");
}

// The zero in the third place drops out of these ids: 2104 becomes 21 and 4, which gives 214.
TEST(ArenaBot, PetSkillIdsReduceToTheirKeys) {
  EXPECT_EQ(PvpAutoSkillController::KeyOf(2104), 214);
  EXPECT_EQ(PvpAutoSkillController::KeyOf(2302), 232);
  EXPECT_EQ(PvpAutoSkillController::KeyOf(2201), 221);
}

}  // namespace
}  // namespace qm
