#pragma once

#include "battle/plants/plant_2_hand.h"

namespace qm {

/// What a plant of the opponent's side tells the automatic opponent of itself: steep losses, low health, low mana and
/// an enemy close by. Side 1's plants keep it idle.
class SideTwoReport {
 public:
  /// The one-second window of losses starts again.
  void StartWindow(const PlantController& plant);
  /// After each hit, also one that a shield or a dodge took.
  void AfterHit(PlantController& plant);
  void AfterMana(PlantController& plant) const;
  void AfterTarget(const PlantController& plant) const;

 private:
  /// Game seconds, and the health percentage, at the start of the window.
  double takeDmgTimeStamp = 0;
  float healStamp = 0;
};

/// A plant of the arena. It belongs to a side, faces left on side 2, and on side 2 reports to the automatic opponent.
class PvpPlantController : public PlantController {
 public:
  static void Describe(Schema<PvpPlantController>& schema);

  /// Also fills its health and mana, and turns its pet to face the way it does.
  void SetupData(std::shared_ptr<PlantData> data, int playerID, bool isRightDirection) override;
  void TakeDamage(int damage) override;
  void ConsumeMana(int manaAmount) override;
  void UpdateTarget() override;
  /// On side 2, asks for the pet's untouchable skill.
  void Stun(float time) override;
  void Die() override;

 private:
  SideTwoReport report;
};

/// A two-handed plant of the arena: like `PvpPlantController`, but its mana is left as set up, its pet is not turned,
/// and a stun asks for nothing.
class PvpTwoHandPlantController : public Plant2Hand {
 public:
  static void Describe(Schema<PvpTwoHandPlantController>& schema);

  void SetupData(std::shared_ptr<PlantData> data, int playerID, bool isRightDirection) override;
  void TakeDamage(int damage) override;
  void ConsumeMana(int manaAmount) override;
  void UpdateTarget() override;
  void Die() override;

 private:
  SideTwoReport report;
};

}  // namespace qm
