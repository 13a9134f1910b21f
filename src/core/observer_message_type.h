#pragma once

namespace qm {

/// The topics of the bus, with the data that their messages carry. Ids are std::string and records std::shared_ptr.
/// The AutoPvp topics are handed straight to the arena's automatic opponent.
enum class ObserverMessageType {
  OnGameStart,  ///< int chapter, int level
  OnGameEnd,
  OnWinGame,
  OnLoseGame,
  OnEquipHero,              ///< plant
  OnChangeHealPlantIngame,  ///< nothing, or the plant's id
  OnChangePlantDataMenu,    ///< plant id, plant
  OnCancelItem,
  OnSwapHeroTutorial,
  OnAddPlantToStrategic,       ///< plant
  OnRemovePlantFromStrategic,  ///< plant
  OnUseSkill_FarmRegenMana,    ///< int playerID, float mana, float seconds
  OnUseSkill_HealAll,          ///< int playerID, float amount
  OnUseSkill_HealSingle,       ///< int playerID, float amount
  OnUseSkill_SlowEnemy,
  OnUseSkill_StunEnemy,
  OnUseSkill_DpsAoe,
  OnUseSkill_DpsSingle,
  OnUseSkill_IncreaseHpBase,
  OnUseSkill_IncreaseDefBase,
  OnUpdateMana,  ///< nothing when regenerated; int playerID, int cost when spent
  OnPlantDiedInMenu,
  OnClaimPvePlantReward,  ///< std::vector of plant ids
  AutoPvp_UseMana,
  AutoPvp_PlantHeal_Less_30Percent,
  AutoPvp_PlantHeal_Less_50Percent,
  AutoPvp_LeftTime,
  AutoPvp_SwapPlant,
  OnChangeOrb,              ///< plant id, plant
  OnChangeHealPlantInMenu,  ///< plant id, plant
  AutoPvp_Revival,
  AutoPvp_Throw_Brain,
  AutoPvp_Enemy_More5,
  AutoPvp_Enemy_Near_3square,
  AutoPvp_TakeDmg_5Per,
  Change_Plant_Position,
  OnSelectLevel,  ///< int chapter, int level
  OnFocusLevel,   ///< int chapter, int level, Vec3 position of its button
  OnPlantInjured,
  Change_Boss_Health,   ///< the boss's EnemyStats
  Add_Fusion_Plant,     ///< plant
  Remove_Fusion_Plant,  ///< plant id
  Add_Fusion_Orb,       ///< orb
  Remove_Fusion_Orb,    ///< orb id
  Equip_Orb_Tutorial,
  Remove_Fusion_Pet,  ///< pet id
  Add_Fusion_Pet,     ///< pet
  OnChangePet,        ///< plant id, pet (null after removal), the plant's SkillData
  OnChangeVirtualHp,
  OnEvolvePet,
};

}  // namespace qm
