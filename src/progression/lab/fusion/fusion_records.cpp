/*
 * Maps the fusion table, the request and the three kinds of answer to their serialized field
 * names, and derives from them what the client shows: the gold and rate for a rarity, the refunds
 * and two texts. The table lookups share FindRow, and GoldOf and RateOf each turn a missing row
 * into their own fallback.
 */
#include "progression/lab/fusion/fusion_records.h"

#include <algorithm>
#include <array>

#include "data/records/items/storage.h"
#include "data/records/plants/grades.h"
#include "engine/serial/record.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

// A template because the schema is typed by the concrete answer; the members themselves come from
// FusionAnswer, so a field added here reaches all three kinds.
template <class Answer>
void DescribeAnswer(Schema<Answer>& schema) {
  schema.Field("success", &Answer::success).Field("cost", &Answer::cost).Field("gold", &Answer::gold);
}

template <class Answer>
void DescribeRefunds(Schema<Answer>& schema) {
  schema.Field("shard", &Answer::shard).Field("crystal", &Answer::crystal);
}

// The pointer leads into the caller's table and holds only while that vector is unchanged; null
// means no row.
const FusionCondition* FindRow(const std::vector<FusionCondition>& table, int rarity) {
  const auto row = std::ranges::find(table, rarity, &FusionCondition::rarity);
  return row == table.end() ? nullptr : &*row;
}

}  // namespace

void FusionCondition::Describe(Schema<FusionCondition>& schema) {
  schema.Field("rarity", &FusionCondition::rarity)
      .Field("gold", &FusionCondition::gold)
      .Field("successRate", &FusionCondition::successRate);
}

void FusionConditionsData::Describe(Schema<FusionConditionsData>& schema) {
  schema.Field("orb", &FusionConditionsData::orb)
      .Field("hero", &FusionConditionsData::hero)
      .Field("pet", &FusionConditionsData::pet);
}

int FusionConditionsData::GoldOf(const std::vector<FusionCondition>& table, int rarity) {
  const FusionCondition* row = FindRow(table, rarity);
  // A missing row gives a prohibitive price, since 0 would read as a free fusion.
  return row ? row->gold : kNoRowGold;
}

int FusionConditionsData::RateOf(const std::vector<FusionCondition>& table, int rarity) {
  const FusionCondition* row = FindRow(table, rarity);
  return row ? row->successRate : 0;
}

void FusionPlantData::Describe(Schema<FusionPlantData>& schema) {
  DescribeAnswer(schema);
  schema.Field("hero", &FusionPlantData::hero);
  DescribeRefunds(schema);
}

void FusionOrbData::Describe(Schema<FusionOrbData>& schema) {
  DescribeAnswer(schema);
  schema.Field("orb", &FusionOrbData::orb);
  DescribeRefunds(schema);
}

void FusionPetData::Describe(Schema<FusionPetData>& schema) {
  DescribeAnswer(schema);
  schema.Field("pet", &FusionPetData::pet);
  DescribeRefunds(schema);
}

void FusionRequest::Describe(Schema<FusionRequest>& schema) {
  schema.Field("item1Id", &FusionRequest::item1Id)
      .Field("item2Id", &FusionRequest::item2Id)
      .Field("item3Id", &FusionRequest::item3Id);
}

RecordList<TypeValueData> FusionRefunds(const FusionAnswer& answer) {
  RecordList<TypeValueData> entries;
  // The pairs point into the answer instead of copying its counts. With 2 green and 1 blue shards
  // and 3 red crystals, the result is green shard 2, blue shard 1, red crystal 3.
  for (const auto& [type, counts] : {std::pair{"shard", &answer.shard}, std::pair{"crystal", &answer.crystal}}) {
    const std::array<std::pair<const char*, int>, 4> byColour{
        {{"green", counts->green}, {"red", counts->red}, {"blue", counts->blue}, {"yellow", counts->yellow}}};
    for (const auto& [colour, count] : byColour) {
      if (count <= 0) continue;
      auto crystal = std::make_shared<CrystalData>(CrystalData{.type = type, .quantity = count, .color = colour});
      entries.push_back(std::make_shared<CrystalRewardTypeData>(std::move(crystal), type, count));
    }
  }
  return entries;
}

std::string SuccessRateLine(int rate) {
  return Localize("Menu", "menu_success_rate") + " <color=#76DAFF>" + std::to_string(rate) + "%";
}

std::string TargetRarityName(int rarity) {
  static constexpr std::array<std::string_view, 5> kNames{"common", "uncommon", "rare", "mythical", "legendary"};
  // This test must stay ahead of the array access, which has names for five values only. Rarities
  // count from 1 and the array from 0, so 3 reads kNames[2], "rare".
  if (rarity < static_cast<int>(RarityEnum::common) || rarity > static_cast<int>(RarityEnum::legendary)) {
    return std::to_string(rarity);
  }
  return std::string(kNames[static_cast<size_t>(rarity - 1)]);
}

}  // namespace qm
