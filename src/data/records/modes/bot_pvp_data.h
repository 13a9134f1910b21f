#pragma once

#include "data/records/items/item_data.h"
#include "data/records/items/rewards.h"
#include "data/records/modes/pvp_arena_data.h"

namespace qm {

/// When the opponent uses each kind of pet skill: seconds left on the clock, enemy counts and health percentages.
struct BotPetSkillRemoteData {
  static void Describe(Schema<BotPetSkillRemoteData>& schema);

  float cooldownTime = 2;
  float sp_debuff_hp_time = 50;
  float sp_debuff_def_time = 60;
  float sp_debuff_def_zombie = 10;
  float sp_untouchable_hp = 95;
  float dps_buff_atk_time = 80;
  float dps_buff_as_time = 80;
  float dps_buff_as_zombie = 10;
  float dps_buff_brain_time = 60;
  float tank_buff_def_time = 60;
  float tank_buff_def_zombie = 10;
  float tank_buff_hp_time = 80;
  float tank_buff_hp_hp = 70;
  float tank_ignore_time = 70;
  float tank_ignore_zombie = 10;
  float farm_stun_time = 60;
  float farm_stun_zombie = 10;
  float farm_counter_time = 60;
  float farm_counter_zombie = 5;
};

/// The items that the opponent brings.
struct BotItems {
  static void Describe(Schema<BotItems>& schema);

  bool isRevival = false;
  TypeAmountData hp;
  TypeAmountData mana;
};

/// The opponent's emergency heal.
struct BotSmart {
  static void Describe(Schema<BotSmart>& schema);

  bool CanActiveSkill() const { return active > 0; }
  void ActiveSkill() { active -= 1; }

  /// Only while more seconds than this are left.
  float time = 0;
  /// When the side's average health is below this.
  float remaining_hp = 0;
  /// Charges.
  float active = 0;
  float delay = 1;
};

/// How the opponent plays at one difficulty.
struct BotMode {
  static void Describe(Schema<BotMode>& schema);

  /// The side's tray: its health item, its mana item, and its revival item or null. Each is a copy of the catalogue's
  /// first item of the type, holding the configured uses; null for a type that the catalogue lacks.
  std::vector<std::shared_ptr<ItemData>> GetItemsData(
      const std::function<std::shared_ptr<ItemData>(std::string_view type)>& catalogue) const;

  /// The brains at which the automatic thrower starts.
  int activate_zombies = 0;
  bool isswap = false;
  BotItems items;
  BotSmart smart;
  BotPetSkillRemoteData botPetSkillData;
};

/// The opponent's tuning, from the remote text "bot_pvp": the leaderboard places that set the difficulty, and a block
/// for each difficulty. It is read afresh for each match, so the heal charges spent in one do not carry over.
struct BotPvpData {
  static void Describe(Schema<BotPvpData>& schema);

  /// The remote text, or the built-in one when that is empty or unreadable.
  static std::shared_ptr<BotPvpData> Read(std::string_view remote, std::string_view builtIn);

  /// `easy` for `Easy` and `None`.
  BotMode& GetBotPvpDataWithMode(PvpBotHardMode mode);
  /// The places of `ranks`, which bound the difficulties.
  std::vector<float> RankValues() const;

  std::vector<int> wave;
  std::vector<TypeValueData> ranks;
  BotMode easy;
  BotMode normal;
  BotMode hard;
  BotMode supperhard;
};

}  // namespace qm
