#pragma once

#include "data/records/plants/equipment.h"
#include "data/records/plants/grades.h"
#include "engine/base/date_time.h"

namespace qm {

/// The names are the texts of a plant's `status`: in play, sold, dead.
enum class PlantStatus { used, sell, died };

/// One of the player's plants. The cache owns it; screens change it in place once the server has agreed, and a battle
/// keeps the plant's mana and its tallies in it.
struct PlantData {
  static void Describe(Schema<PlantData>& schema);

  /// The key of the plant's portrait and skeleton, which follows its rarity and stars.
  std::string Skin() const;
  ClassEnum Class() const { return static_cast<ClassEnum>(classType); }
  bool IsMaxLevel() const { return level >= levelMax; }

  bool IsLive() const { return stats.PercentHp() > 0; }
  float GetLostHealPercent() const { return 100 - stats.PercentHp(); }
  void SetMaxHP() { stats.SetPercentHp(100); }
  DateTime DeadTime() const;
  DateTime RevivalTime() const;
  /// Seconds from `now`, the server's clock, until the plant revives by itself; negative once that has passed.
  double GetRevivalLeftTime(DateTime now) const;
  /// Revives the plant on this device. It can be neither planted nor fused until the server sends it anew.
  void OnRevival();

  bool HasInStrategic() const { return inStrategicPVE || HasInPvpStrategic(); }
  bool HasInPvpStrategic() const;
  /// Whether it is marked as a member of the lineup of that type; nothing for an unknown type.
  std::optional<bool> InStrategic(std::string_view type) const;
  /// Marks the plant as a member of the lineup of that type, or as none. An unknown type changes nothing.
  void SetInStrategic(std::string_view type, bool member);
  bool CanFarm() const;
  /// The plant goes to the farm and leaves every lineup.
  void OnFarming();
  bool CanFusion() const;

  /// Null for a slot without an entry.
  std::shared_ptr<OrbData> GetOrbDataAtIndex(int index) const;
  std::shared_ptr<OrbData> GetOrbdataWithId(std::string_view orbId) const;

  float CurrentMana() const;
  void SetCurrentMana(float mana);
  int MaxMana() const { return maxMana; }
  /// Sets the cap. An empty bar starts full.
  void SetMaxMana(int cap);
  /// Fills the bar.
  void SetMaxMana();
  void RegenMana(float manaAmount);
  void RegenPercentMana(float percent);
  /// Raises the cap by the whole part of `mana` and fills the bar.
  void IncreaseBaseMana(float mana);
  void IncreaseBaseManaPercent(float percent);
  /// May overdraw the bar: it reads as empty from the next look on, but until then it does not count as empty.
  void ConsumeMana(float mana);

  /// The largest hit dealt in this battle.
  int MaxDamage() const { return maxDamage; }
  /// Keeps the hit only if it is the largest so far.
  void SetMaxDamage(int damage);
  /// The smallest hit taken in this battle, or -1.
  int TakenDamage() const { return takenDamage; }
  /// Keeps the hit only if it is the smallest so far.
  void SetTakenDamage(int damage);

  std::string id;
  std::string nftId;
  std::string name;
  std::string code;
  int star = 0;
  int level = 0;
  int levelMax = 0;
  int rarity = 0;
  int classType = 0;
  PlantStats baseStats;
  PlantStats stats;
  SkillData skill;
  std::string skin;
  int orbslot = 0;               ///< How many slots are open.
  RecordList<OrbData> orbs;      ///< By slot.
  std::shared_ptr<PetData> pet;  ///< May be null.
  int exp = 0;
  int expTarget = 0;
  std::string status;
  std::string diedTime;
  std::string revivalTime;
  bool isLive = false;  ///< Only carried: `IsLive` goes by health.
  bool isNFT = false;
  bool inFarm = false;
  bool inStrategicPVE = false;
  bool inStrategicPVPFree = false;
  bool inStrategicPVPRare = false;
  bool inStrategicPVPMythic = false;
  bool inStrategicPVPLegend = false;
  /// How often the bar stood full just after a skill had been paid for.
  int consumeManaNum = -1;

 private:
  static constexpr int kNoHit = -1;

  void AfterRead() { receivedStatus = status; }

  std::string receivedStatus;
  /// Below 0 only from an overdraft until the next look at it.
  mutable float currentMana = 0;
  int maxMana = 0;
  int maxDamage = 0;
  int takenDamage = kNoHit;
};

}  // namespace qm
