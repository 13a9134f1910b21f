#pragma once

#include "data/records/battle/level_data.h"
#include "data/records/items/rewards.h"
#include "data/records/plants/equipment.h"

namespace qm {

/// How one plant came out of a lane battle or an arena match.
struct EndGameHeroData {
  static void Describe(Schema<EndGameHeroData>& schema);

  /// The plant's line of a lane battle's result.
  static EndGameHeroData Of(const PlantData& plant);

  std::string id;
  float hp = 0;           ///< In percent.
  int atk = 0;            ///< The largest hit dealt.
  float def = 0;          ///< At the start.
  float takenDamage = 0;  ///< The smallest hit taken.
  float mana = 0;         ///< The plant's `consumeManaNum`.
  float petSkillUsed = 0;
};

/// The result of a lane battle, which is sent enciphered.
struct EndGameData {
  static void Describe(Schema<EndGameData>& schema);

  std::string pveId;
  /// In roster order.
  std::vector<EndGameHeroData> heros;
  std::string result;  ///< "win" or "lose".
};

/// What the server grants for it.
struct EndPvERewardData {
  static void Describe(Schema<EndPvERewardData>& schema);

  int gold = 0;
  /// Never null: an orb without stars means that none was won.
  std::shared_ptr<OrbData> orb = std::make_shared<OrbData>();
  int exp = 0;
  bool hasBonus = false;
  std::string result;
  BonusReward bonusReward;
  std::vector<TypeAmountData> rewards;
};

}  // namespace qm
