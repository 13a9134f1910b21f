/*
 * Reads the arena opponent's tuning and hands out the parts a match needs. Read picks the remote
 * or the built-in text, GetBotPvpDataWithMode then selects a difficulty block, and GetItemsData
 * builds that block's item tray from the catalogue. The selected block is a live part of the
 * tuning object, so changes to it, such as spent heal charges, last as long as that object.
 */
#include "data/records/modes/bot_pvp_data.h"

#include "engine/base/log.h"
#include "engine/serial/record.h"

namespace qm {
void BotPetSkillRemoteData::Describe(Schema<BotPetSkillRemoteData>& schema) {
  using Self = BotPetSkillRemoteData;
  schema.Field("cooldownTime", &Self::cooldownTime)
      .Field("sp_debuff_hp_time", &Self::sp_debuff_hp_time)
      .Field("sp_debuff_def_time", &Self::sp_debuff_def_time)
      .Field("sp_debuff_def_zombie", &Self::sp_debuff_def_zombie)
      .Field("sp_untouchable_hp", &Self::sp_untouchable_hp)
      .Field("dps_buff_atk_time", &Self::dps_buff_atk_time)
      .Field("dps_buff_as_time", &Self::dps_buff_as_time)
      .Field("dps_buff_as_zombie", &Self::dps_buff_as_zombie)
      .Field("dps_buff_brain_time", &Self::dps_buff_brain_time)
      .Field("tank_buff_def_time", &Self::tank_buff_def_time)
      .Field("tank_buff_def_zombie", &Self::tank_buff_def_zombie)
      .Field("tank_buff_hp_time", &Self::tank_buff_hp_time)
      .Field("tank_buff_hp_hp", &Self::tank_buff_hp_hp)
      .Field("tank_ignore_time", &Self::tank_ignore_time)
      .Field("tank_ignore_zombie", &Self::tank_ignore_zombie)
      .Field("farm_stun_time", &Self::farm_stun_time)
      .Field("farm_stun_zombie", &Self::farm_stun_zombie)
      .Field("farm_counter_time", &Self::farm_counter_time)
      .Field("farm_counter_zombie", &Self::farm_counter_zombie);
}

void BotItems::Describe(Schema<BotItems>& schema) {
  schema.Field("isRevival", &BotItems::isRevival).Field("hp", &BotItems::hp).Field("mana", &BotItems::mana);
}

void BotSmart::Describe(Schema<BotSmart>& schema) {
  // "active" is a counter, not a flag: with 2, CanActiveSkill allows two heals. ActiveSkill
  // subtracts without checking, so callers ask CanActiveSkill first.
  schema.Field("time", &BotSmart::time)
      .Field("remaining_hp", &BotSmart::remaining_hp)
      .Field("active", &BotSmart::active)
      .Field("delay", &BotSmart::delay);
}

void BotMode::Describe(Schema<BotMode>& schema) {
  schema.Field("activate_zombies", &BotMode::activate_zombies)
      .Field("isswap", &BotMode::isswap)
      .Field("items", &BotMode::items)
      .Field("smart", &BotMode::smart)
      .Field("botPetSkillData", &BotMode::botPetSkillData);
}

std::vector<std::shared_ptr<ItemData>> BotMode::GetItemsData(
    const std::function<std::shared_ptr<ItemData>(std::string_view type)>& catalogue) const {
  // Copies, so that the shop, which shows the catalogue, does not take the opponent's uses for the player's stock.
  const auto copyOf = [&](std::string_view type, int amount) -> std::shared_ptr<ItemData> {
    // The lookup must hold a callable; an empty std::function throws std::bad_function_call here.
    const std::shared_ptr<ItemData> item = catalogue(type);
    // A missing item leaves a null in its slot instead of shortening the tray, so each position
    // keeps its meaning.
    if (!item) return nullptr;
    auto copy = std::make_shared<ItemData>(*item);
    // The configured amount replaces the catalogue's quantity in the copy alone: with an amount of
    // 3, the tray shows 3 and the catalogue item keeps its own number.
    copy->quantity = amount;
    return copy;
  };
  const std::shared_ptr<ItemData> revival = catalogue(EnumName(ItemType::revival));
  // The result has three slots in a fixed order: health, mana, revival. Callers must test each for
  // null; the revival slot is null when isRevival is off or the catalogue has no such item.
  return {copyOf(items.hp.type, items.hp.amount), copyOf(items.mana.type, items.mana.amount),
          items.isRevival && revival ? std::make_shared<ItemData>(*revival) : nullptr};
}

void BotPvpData::Describe(Schema<BotPvpData>& schema) {
  schema.Field("wave", &BotPvpData::wave)
      .Field("ranks", &BotPvpData::ranks)
      .Field("easy", &BotPvpData::easy)
      .Field("normal", &BotPvpData::normal)
      .Field("hard", &BotPvpData::hard)
      .Field("supperhard", &BotPvpData::supperhard);
}

std::shared_ptr<BotPvpData> BotPvpData::Read(std::string_view remote, std::string_view builtIn) {
  // A null result means that the text could not be read, and falls through to the built-in tuning.
  // The two are never merged: one text supplies the whole object.
  if (std::shared_ptr<BotPvpData> tuning = TryFromJson<BotPvpData>(remote)) return tuning;
  // Empty remote text falls back silently; only text that is present but unreadable is logged.
  if (!remote.empty()) Log::Warning("The remote tuning of the arena's opponent is unreadable; the built-in one holds");
  // This can be null too, if the built-in text does not parse, so callers need to check.
  return TryFromJson<BotPvpData>(builtIn);
}

// Returns a reference into this object, not a copy, so the BotPvpData must outlive its use.
// Calling ActiveSkill through it lowers the charges stored here, and a second call with the same
// mode sees them lowered.
BotMode& BotPvpData::GetBotPvpDataWithMode(PvpBotHardMode mode) {
  switch (mode) {
    case PvpBotHardMode::Normal:
      return normal;
    case PvpBotHardMode::Hard:
      return hard;
    case PvpBotHardMode::SuperHard:
      return supperhard;
    // Any mode without a case above also lands on the easiest block, so a new difficulty needs its
    // own case.
    default:
      return easy;
  }
}

std::vector<float> BotPvpData::RankValues() const {
  std::vector<float> values;
  // Values keep the order of ranks, unsorted and with duplicates; the type and rarity of each
  // entry are dropped. No ranks give an empty list.
  for (const TypeValueData& rank : ranks) values.push_back(rank.value);
  return values;
}

}  // namespace qm
