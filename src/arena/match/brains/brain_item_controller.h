#pragma once

#include "arena/match/brains/throw_enemy_icon.h"
#include "engine/scene/template.h"

namespace qm {

class Animator;

/// A side's brains and its throw list. Enemies that leave the side's lanes drop brains, which buy enemies for the
/// other side's lanes. It holds at most 20. On side 2 a plain counter throws a burst of the third kind at 16.
class BrainItemController : public Component {
 public:
  static constexpr int kMostBrains = 20;

  static void Describe(Schema<BrainItemController>& schema);

  virtual void AddBrain(int quantity);
  /// Drops a brain at the place, raised by half a unit.
  virtual void SpawnDropBrain(int playerID, Vec3 position);
  /// Pays for the kind and throws it; a throw that the brains cannot pay for, or of an unreadable kind, is skipped.
  void UseBrain(const PvpBrainData& brainData);
  /// The brain button.
  void OnClickShowThrowEnemy();
  /// Tells every button what the side holds, and greys the brain button when none can be paid for.
  void UpdateBrain();

  int BrainQuantity() const { return brainQuantity; }
  int PlayerId() const { return playerId; }
  /// The buttons that have an entry of the match.
  std::vector<Ref<ThrowEnemyIcon>> Buttons() const;

 protected:
  void OnEnable() override;
  void ShowCount(std::string text);

  int playerId = 1;
  std::vector<Ref<ThrowEnemyIcon>> throwEnemyBtns;
  int brainQuantity = 0;

 private:
  void Open(bool open);

  Template brainDropTemplate;
  Ref<Animator> animator;
  Ref<Image> bgImg, iconImg;
  Ref<Text> brainQuantityTxt;
  bool hasShowEnemy = false;
  bool hasFirstOpen = false;
  double clickTimeStamp = -1;
};

/// Side 2's counter: once it holds the brains that its difficulty names, it throws on its own, from the last button to
/// the first, one throw or one step every half second.
class PvpAutoThrowBrainController : public BrainItemController {
 public:
  static void Describe(Schema<PvpAutoThrowBrainController>& schema);

  void AddBrain(int quantity) override;
  bool CanAutoThrowBrain() const { return !isThrowing && brainQuantity >= requireBrainQuantity; }

 private:
  void OnStart() override;
  Routine AutoThrowBrain();

  bool isThrowing = false;
  int requireBrainQuantity = 0;
};

}  // namespace qm
