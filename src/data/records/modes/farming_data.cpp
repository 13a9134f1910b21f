/*
 * Ties the farm's records to their serial keys and works out the few values that need more than a
 * field access. Moments stay as the texts that were received; the slot's accessors turn them into
 * dates on each call, and the countdowns here subtract the caller's clock from them. The farm's
 * count of open slots rests on the order of its list, and the water price on the position in a
 * list of costs, so neither list may be reordered.
 */
#include "data/records/modes/farming_data.h"

#include <algorithm>
#include <cmath>

#include "engine/base/enum_names.h"
#include "engine/serial/schema.h"

namespace qm {
namespace {

/// To the nearest second, a half to the even one.
int WholeSeconds(TimeSpan span) { return static_cast<int>(std::nearbyint(TotalSeconds(span))); }

}  // namespace

void FarmingSlotData::Describe(Schema<FarmingSlotData>& schema) {
  schema.Field("index", &FarmingSlotData::index)
      .Field("status", &FarmingSlotData::status)
      .Field("heroId", &FarmingSlotData::heroId)
      .Field("harvestTime", &FarmingSlotData::harvestTime)
      .Field("zombieAttackStart", &FarmingSlotData::zombieAttackStart)
      .Field("zombieAttackEnd", &FarmingSlotData::zombieAttackEnd)
      .Field("reduceTimeByMoxaCount", &FarmingSlotData::reduceTimeByMoxaCount)
      .Field("reduceTimeByAdsCount", &FarmingSlotData::reduceTimeByAdsCount)
      .Field("stolen", &FarmingSlotData::stolen)
      .Field("waterCost", &FarmingSlotData::waterCost)
      .Field("trap", &FarmingSlotData::trap);
}

// Positive while the window is still to open, negative once it has: an opening 90.5 seconds ahead
// gives 90, one 12 seconds ago gives -12. HasZombie is not consulted here, so ask it first, since
// a slot without a zombie has no window texts.
int FarmingSlotData::GetAppearZombieTime(DateTime now) const { return WholeSeconds(BeginTime() - now); }

int FarmingSlotData::GetDisappearZombieTime(DateTime now) const { return WholeSeconds(EndTime() - now); }

void FarmingData::Describe(Schema<FarmingData>& schema) {
  schema.Field("spinTurn", &FarmingData::spinTurn)
      .Field("remainSpinTurnTime", &FarmingData::remainSpinTurnTime)
      .Field("water", &FarmingData::water)
      .Field("shield", &FarmingData::shield)
      .Field("trap", &FarmingData::trap)
      .Field("slots", &FarmingData::slots)
      .Field("isNextSlot", &FarmingData::isNextSlot);
}

int FarmingData::GetSlotNumber() const {
  // The status is text, so it is matched against the enum's names. A text that is neither of these
  // two, even an unknown one, counts as open.
  const auto closed = std::ranges::find_if(slots, [](const auto& slot) {
    return slot->status == EnumName(FarmingStatus::unlock) || slot->status == EnumName(FarmingStatus::locked);
  });
  // The position of the first closed slot is the count of those before it: active, farming,
  // unlock, locked gives 2. With no closed slot the search ends at slots.end(), which gives the
  // whole size; an empty list gives 0.
  return static_cast<int>(closed - slots.begin());
}

void FarmingSlotConfigData::Describe(Schema<FarmingSlotConfigData>& schema) {
  schema.Field("index", &FarmingSlotConfigData::index)
      .Field("chapter", &FarmingSlotConfigData::chapter)
      .Field("level", &FarmingSlotConfigData::level)
      .Field("description", &FarmingSlotConfigData::description)
      .Field("gold", &FarmingSlotConfigData::gold)
      .Field("gem", &FarmingSlotConfigData::gem)
      .Field("moxa", &FarmingSlotConfigData::moxa)
      .Field("bonusRS", &FarmingSlotConfigData::bonusRS);
}

void FarmingSlotConfigDatas::Describe(Schema<FarmingSlotConfigDatas>& schema) {
  schema.Field("harvestBlockTime", &FarmingSlotConfigDatas::harvestBlockTime)
      .Field("waterCosts", &FarmingSlotConfigDatas::waterCosts)
      .Field("reductHarvestTimeByMoxa", &FarmingSlotConfigDatas::reductHarvestTimeByMoxa)
      .Field("reductHarvestTimeByAds", &FarmingSlotConfigDatas::reductHarvestTimeByAds)
      .Field("slots", &FarmingSlotConfigDatas::slots);
}

int FarmingSlotConfigDatas::GetWaterCost(int star) const {
  // Stars count from 1 and the list from 0, so with three costs star 3 reads index 2, while stars
  // 0 and 4 fall outside and cost 0. The check must come before the cast to size_t, which would
  // turn a negative index into a huge one.
  const bool listed = star >= 1 && star <= std::ssize(waterCosts);
  return listed ? waterCosts[static_cast<size_t>(star - 1)] : 0;
}

void FarmingSlotResponseData::Describe(Schema<FarmingSlotResponseData>& schema) {
  schema.Field("slot", &FarmingSlotResponseData::slot);
}

void FarmingHarvestResponseData::Describe(Schema<FarmingHarvestResponseData>& schema) {
  schema.Field("rewards", &FarmingHarvestResponseData::rewards).Field("slot", &FarmingHarvestResponseData::slot);
}

void FarmStealSlotData::Describe(Schema<FarmStealSlotData>& schema) {
  schema.Field("index", &FarmStealSlotData::index)
      .Field("status", &FarmStealSlotData::status)
      .Field("heroSkin", &FarmStealSlotData::heroSkin);
}

void FmStealResponseData::Describe(Schema<FmStealResponseData>& schema) {
  schema.Field("rewards", &FmStealResponseData::rewards).Field("slots", &FmStealResponseData::slots);
}

void FmAttackedResponseData::Describe(Schema<FmAttackedResponseData>& schema) {
  // The rewards and slots come from the base's description, so a key changed there changes for
  // attacks as well.
  schema.Base<FmStealResponseData>().Field("hadShield", &FmAttackedResponseData::hadShield);
}

void PlantingData::Describe(Schema<PlantingData>& schema) {
  schema.Field("heroId", &PlantingData::heroId).Field("slotIndex", &PlantingData::slotIndex);
}

}  // namespace qm
