/*
 * Checks the arithmetic and the state rules of plants, their equipment and the line-up they fight
 * in. Records are built from small JSON texts, changed through their methods and read back,
 * without engine or server. Several rules build on one another: the line-up's power sums the plant
 * power tested first, and the result sent after a battle draws on health, defence and damage
 * gathered in the plant.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/records/battle/end_pve.h"
#include "data/records/items/storage.h"
#include "data/records/plants/plant_data.h"
#include "data/records/player/strategic_data.h"
#include "engine/serial/record.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(PlantStatsTest, PowerFollowsTheFormulaAndSurvivesBadNumbers) {
  // The figures fit MaxHP / 10, plus that times 1 + DEF / (DEF + 3000), plus ATK * AS * AS, with
  // each term cut to a whole number. The first case is 100 + 125 + 72 = 297. A DEF of -3000 would
  // make the divisor zero, so defence then adds nothing: 200 + 200 + 10 = 410. The last case stops
  // at the largest int instead of overflowing.
  const std::pair<const char*, int> cases[] = {
      {R"({"MaxHP":1000,"DEF":1000,"ATK":50,"AS":1.2})", 297},
      {R"({"MaxHP":1500,"DEF":300,"ATK":120,"AS":1.5})", 583},
      {R"({"MaxHP":19})", 2},
      {R"({"MaxHP":2000,"DEF":-3000,"ATK":10,"AS":1})", 410},
      {R"({"ATK":2000000000,"AS":1e30})", std::numeric_limits<int>::max()},
  };
  for (const auto& [json, power] : cases) EXPECT_EQ(FromJson<PlantStats>(json)->GetPower(), power) << json;
}

TEST(PlantStatsTest, HealthIsAClampedPercentageButAnOrbKeepsItsFigure) {
  PlantStats stats = *FromJson<PlantStats>(R"({"HP":130,"MaxHP":801})");
  EXPECT_EQ(stats.PercentHp(), 100);
  stats.SetPercentHp(50);
  // Half of 801 keeps its fraction; the percentage is applied to MaxHP without rounding.
  EXPECT_EQ(stats.CurrentHP(), 400.5f);
  stats.SetPercentHp(-5);
  EXPECT_EQ(stats.PercentHp(), 0);
  // The raw figure stays 130 through both changes, because for an orb HP is a bonus and not a
  // share of health.
  EXPECT_EQ(stats.GetHP(), 130);
}

TEST(PlantDataTest, TheSkinFollowsRarityAndStars) {
  // An empty skin becomes "101_1" whatever the tier. Rarity 1 never advances here even at seven
  // stars, rarity 2 needs four stars for the second look, and rarity 3 has it at three and reaches
  // the third at five.
  const std::tuple<const char*, int, int, const char*> cases[] = {
      {"", 5, 2, "101_1"},      {"104_1", 1, 7, "104_1"}, {"104_1", 2, 3, "104_1"}, {"104_1", 2, 4, "104_2"},
      {"104_1", 3, 3, "104_2"}, {"104_1", 4, 4, "104_2"}, {"104_1", 3, 5, "104_3"}, {"x", 3, 5, "x3"},
  };
  for (const auto& [skin, rarity, star, shown] : cases) {
    const auto json = fmt::format(R"({{"skin":"{}","rarity":{},"star":{}}})", skin, rarity, star);
    EXPECT_EQ(FromJson<PlantData>(json)->Skin(), shown) << json;
  }
}

TEST(PlantDataTest, ManaStaysWithinItsBar) {
  PlantData plant;
  plant.SetMaxMana(100);
  // The bar was empty, so setting its cap also fills it.
  EXPECT_EQ(plant.CurrentMana(), 100);
  plant.ConsumeMana(130);
  // Mana is at -30 here. The refill of 10 percent counts from zero, giving 10, and the debt is
  // forgotten.
  plant.RegenPercentMana(10);
  plant.SetMaxMana(80);
  EXPECT_EQ(plant.CurrentMana(), 10);
  plant.RegenMana(500);
  EXPECT_EQ(plant.CurrentMana(), 80);
  // The fraction is cut, and both the cap and the current mana rise by 12.
  plant.IncreaseBaseMana(12.9f);
  EXPECT_EQ(plant.CurrentMana(), 92);
  // An overdrawn bar is not yet empty when the cap changes, so it is not filled.
  plant.ConsumeMana(100);
  plant.SetMaxMana(50);
  EXPECT_EQ(plant.CurrentMana(), 0);
  EXPECT_EQ(plant.MaxMana(), 50);
}

TEST(PlantDataTest, TheResultReportsTheLargestHitDealtAndTheSmallestTaken) {
  // The damage figures in this JSON must not be taken over; 999 and 1 would otherwise beat every
  // hit below.
  PlantData plant = *FromJson<PlantData>(R"({"id":"a","stats":{"HP":40.5},"maxDamage":999,"takenDamage":1})");
  plant.stats.startDefence = 12;
  for (const int hit : {50, 70, 30, 60}) {
    plant.SetMaxDamage(hit);
    plant.SetTakenDamage(hit);
  }
  const auto sent = FromJson<std::map<std::string, double>>(ToJson(EndGameHeroData::Of(plant)));
  // The id is text, so it reads as 0 in a map of numbers. DEF is the defence at the start of the
  // battle, and MANA is -1 for a plant whose bar was never set.
  const std::map<std::string, double> expected{{"id", 0},           {"HP", 40.5}, {"ATK", 70},        {"DEF", 12},
                                               {"takenDamage", 30}, {"MANA", -1}, {"petSkillUsed", 0}};
  EXPECT_EQ(*sent, expected);
}

TEST(PlantDataTest, ARevivalOnTheDeviceDoesNotYetAllowFusionOrPlanting) {
  PlantData plant = *FromJson<PlantData>(R"({"status":"died","revivalTime":"2030-01-01T01:01:00+01:00"})");
  EXPECT_FALSE(plant.IsLive());
  // The revival time carries an offset of one hour, so it means 00:01 UTC, 60 seconds after the
  // given moment.
  EXPECT_EQ(plant.GetRevivalLeftTime(MakeDate(2030, 1, 1)), 60);
  plant.OnRevival();
  EXPECT_TRUE(plant.IsLive());
  EXPECT_EQ(plant.status, "used");
  // The status "used" alone would allow both, as the next test shows; a plant revived only on the
  // device is still held back.
  EXPECT_FALSE(plant.CanFusion());
  EXPECT_FALSE(plant.CanFarm());
}

TEST(PlantDataTest, OnlyAFreeOrdinaryPlantCanBeFused) {
  EXPECT_TRUE(FromJson<PlantData>(R"({"status":"used","rarity":4})")->CanFusion());
  for (const char* obstacle :
       {R"("rarity":5)", R"("nftId":"7")", R"("inFarm":true)", R"("inStrategicPVPMythic":true)"}) {
    EXPECT_FALSE(FromJson<PlantData>(fmt::format(R"({{"status":"used",{}}})", obstacle))->CanFusion()) << obstacle;
  }
  PlantData member = *FromJson<PlantData>(R"({"status":"used","inStrategicPVE":true,"inStrategicPVPRare":true})");
  EXPECT_TRUE(member.CanFarm());
  member.OnFarming();
  // Planting takes the plant out of every line-up, so it cannot fight and grow at once.
  EXPECT_FALSE(member.HasInStrategic());
  EXPECT_FALSE(member.CanFarm());
}

TEST(PlantDataTest, FindsOrbsBySlotAndByEitherId) {
  const auto plant = FromJson<PlantData>(R"({"orbslot":3,"orbs":[null,{"orbId":"x"}],"diedTime":"soon"})");
  EXPECT_EQ(plant->GetOrbdataWithId("x"), plant->orbs.at(1));
  // A null entry in the list answers with a blank record, while an index outside the list gives a
  // null pointer. Callers must tell the two apart.
  EXPECT_EQ(plant->GetOrbDataAtIndex(0)->star, 0);
  EXPECT_EQ(plant->GetOrbDataAtIndex(2), nullptr);
  EXPECT_EQ(plant->GetOrbDataAtIndex(-1), nullptr);
  EXPECT_EQ(plant->DeadTime(), kEarliestDateTime);
}

TEST(EquipmentTest, AnOrbIsKnownByEitherIdAndAPetFusesOnlyWhenFreeAndUnbound) {
  const struct {
    const char* json;
    const char* id;
    const char* orbId;
  } orbs[] = {{R"({"orbId":"x"})", "x", "x"}, {R"({"id":"a"})", "a", "a"}, {R"({"id":"a","orbId":"x"})", "a", "x"}};
  for (const auto& [json, id, orbId] : orbs) {
    const auto orb = FromJson<OrbData>(json);
    EXPECT_EQ(orb->Id(), id) << json;
    EXPECT_EQ(orb->OrbId(), orbId) << json;
  }
  EXPECT_EQ(OrbData().Id(), "");

  for (const char* free : {R"({"rarity":4,"status":"unused"})", R"({"rarity":4,"status":"lost"})", "{}"}) {
    EXPECT_TRUE(FromJson<PetData>(free)->CanFusion()) << free;
  }
  // An nftId of "0" still binds the pet: it is the presence of text that counts, not its number.
  for (const char* held : {R"({"rarity":5})", R"({"status":"used"})", R"({"isNFT":true})", R"({"nftId":"0"})"}) {
    EXPECT_FALSE(FromJson<PetData>(held)->CanFusion()) << held;
  }
}

TEST(EquipmentTest, ChestsAndOrbBoxesTellTheirFrameFromTheirGrade) {
  // Grades D and C share a frame for chests but not for boxes, so the two scales cannot be merged.
  // Unknown or wrongly cased grades fall back to 1.
  const std::pair<const char*, int> chests[] = {{"chestD", 1}, {"chestC", 1},  {"chestB", 2},  {"chestA", 3},
                                                {"chestS", 4}, {"chestSS", 5}, {"chestss", 1}, {"", 1}};
  for (const auto& [type, rarity] : chests) EXPECT_EQ(ChestData{.type = type}.GetRareNumber(), rarity) << type;
  const std::pair<const char*, int> boxes[] = {{"D", 1}, {"C", 2},  {"B", 3},   {"A", 4},
                                               {"S", 5}, {"SS", 5}, {"SSS", 1}, {"", 1}};
  for (const auto& [grade, rarity] : boxes) EXPECT_EQ(OrbBoxData{.rarityRate = grade}.GetRareNumber(), rarity) << grade;
}

TEST(EquipmentTest, ACrystalRewardCountsItsCrystalsAndAnOrbIsAskedForBySlot) {
  const auto crystal = std::make_shared<CrystalData>(CrystalData{.type = "shard", .quantity = 40, .color = "green"});
  const CrystalRewardTypeData line(crystal, "shard", 3);
  EXPECT_EQ(line.value, 3.0f);
  // The constructor writes the count into the crystal it is given, so the caller's shared record
  // changes from 40 to 3.
  EXPECT_EQ(crystal->quantity, 3);

  AddOrbRequest request;
  request.heroId = "P";
  request.indexOrb = 2;
  request.orbId = "O";
  EXPECT_EQ(ToJson(request), R"({"heroId":"P","indexOrb":2,"orbId":"O"})");
}

TEST(StrategicDataTest, AShortLineupGetsItsSlotsAndCountsOnlyKnownPlants) {
  const auto plants = FromJson<RecordList<PlantData>>(
      R"([{"id":"a","stats":{"MaxHP":1500}},{"id":"c","stats":{"MaxHP":2250}},{"stats":{"MaxHP":99}}])");
  const auto lineup = FromJson<StrategicData>(R"({"heros":["a","gone","c"],"items":[]})");
  // "a" gives 150 + 150 and "c" gives 225 + 225. The plant without an id must not be matched by
  // the empty slot that pads the line-up to four.
  EXPECT_EQ(lineup->GetTeamPower(*plants), 750);
  EXPECT_FALSE(lineup->IsFullSlot());
  EXPECT_TRUE(lineup->CanAddItemToStragtegic());

  lineup->SwapPlantInStrategic(0, 3);
  lineup->heros[2] = "gone";
  // The name passed is itself an element of the list being cleared, and it occurs twice; both must
  // go.
  lineup->RemovePlant(lineup->heros[1]);
  EXPECT_THAT(lineup->heros, ElementsAre("", "", "", "a"));
}

}  // namespace
}  // namespace qm
