/*
 * Ties the battle's leaf settings, and the boosters listed inside them, to the field names of
 * their serialized form; both functions only register members, and no value is computed or checked
 * here.
 */
#include "data/records/player/booster_data.h"

#include "engine/serial/schema.h"

namespace qm {

void BoosterData::Describe(Schema<BoosterData>& schema) {
  // `type` is registered as plain text and not as a `BoosterTypeEnum`, so nothing in this table
  // checks it against the enum's names.
  schema.Field("type", &BoosterData::type)
      .Field("effectTime", &BoosterData::effectTime)
      .Field("cooldown", &BoosterData::cooldown)
      .Field("damagePercent", &BoosterData::damagePercent)
      .Field("levelUnlock", &BoosterData::levelUnlock)
      .Field("chapterUnlock", &BoosterData::chapterUnlock)
      .Field("leaf", &BoosterData::leaf)
      .Field("hasUnlock", &BoosterData::hasUnlock);
}

void BoosterDataConfig::Describe(Schema<BoosterDataConfig>& schema) {
  schema.Field("maxLeaf", &BoosterDataConfig::maxLeaf)
      .Field("leafFallTime", &BoosterDataConfig::leafFallTime)
      .Field("fullExistTime", &BoosterDataConfig::fullExistTime)
      .Field("reduceLeafFallPercent", &BoosterDataConfig::reduceLeafFallPercent)
      .Field("reduceLeafFallNum", &BoosterDataConfig::reduceLeafFallNum)
      .Field("boosters", &BoosterDataConfig::boosters);
}

}  // namespace qm
