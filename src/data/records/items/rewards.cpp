/*
 * Serializes rewards and turns the server's type and amount pairs into reward panel lines, one at
 * a time or as a list.
 */
#include "data/records/items/rewards.h"

#include "data/records/items/storage.h"
#include "engine/serial/schema.h"

namespace qm {

void TypeAmountData::Describe(Schema<TypeAmountData>& schema) {
  schema.Field("type", &TypeAmountData::type).Field("amount", &TypeAmountData::amount);
}

void TypeValueData::Describe(Schema<TypeValueData>& schema) {
  schema.Field("type", &TypeValueData::type)
      .Field("value", &TypeValueData::value)
      .Field("rarity", &TypeValueData::rarity);
}

CrystalRewardTypeData::CrystalRewardTypeData(std::shared_ptr<CrystalData> crystal, std::string type, int amount)
    : TypeValueData(std::move(type), amount), crystalData(std::move(crystal)) {
  // The crystal record is shared, not copied, so every other holder of it sees the new quantity. A
  // null crystal is allowed and leaves a line with just its type and amount.
  if (crystalData) crystalData->quantity = amount;
}

std::shared_ptr<TypeValueData> ConvertTypeAmountData(const TypeAmountData& reward) {
  // The new line's rarity stays 0, as the source has none.
  return std::make_shared<TypeValueData>(reward.type, reward.amount);
}

RecordList<TypeValueData> ConvertTypeAmountData(const std::vector<TypeAmountData>& rewards) {
  RecordList<TypeValueData> lines;
  // Order and duplicates are kept: two entries of the same type give two lines, not one with their
  // sum.
  for (const TypeAmountData& reward : rewards) lines.push_back(ConvertTypeAmountData(reward));
  return lines;
}

}  // namespace qm
