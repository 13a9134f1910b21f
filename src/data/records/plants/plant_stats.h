#pragma once

#include "data/records/record_list.h"

namespace qm {

/// The numbers of a plant, or the bonus of an orb.
struct PlantStats {
  static void Describe(Schema<PlantStats>& schema);

  /// Health is kept as a percentage of `maxiumHP`, from 0 to 100.
  float PercentHp() const;
  void SetPercentHp(float percent);
  float CurrentHP() const;
  /// The health figure as it was received, unclamped: an orb's bonus.
  float GetHP() const { return receivedHp; }
  /// The one number that lineups and screens compare.
  int GetPower() const;

  int maxiumHP = 0;
  int atkDamage = 0;
  float atkSpeed = 0;
  float defense = 0;
  float farmRate = 0;
  float manaRegen = 0;
  int mana = 0;
  float evationRate = 0;
  float hpRegen = 0;
  float lifestealPercent = 0;
  float lifestealRate = 0;
  float criticalDmg = 0;
  float criticalRate = 0;
  float waterUsetime = 0;

  // What the plant began the battle with.
  float startHp = 0;
  int startMaximumHp = 0;
  float startDefence = 0;

 private:
  void AfterRead() { SetPercentHp(receivedHp); }

  float receivedHp = 0;
  float percentHp = 0;
};

}  // namespace qm
