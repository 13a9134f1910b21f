#pragma once

#include "engine/animation/state_machine.h"

namespace qm {

class Text;
struct FarmingData;

/// The wide face of the item board: traps, up to three lit shields, and the bonus of each harvest.
class ItemBoardOpenController : public State {
 public:
  static void Describe(Schema<ItemBoardOpenController>& schema);

  void InitData(int trapNum, int shieldNum, int bonusResourceNum);
  void AddTrap(int value);
  void UseTrap(int value);
  void AddShield(int value);
  void UseShield();
  void UpdateBonusResource(int bonusResourceNum);
  Vec3 GetTrapIconPosition() const { return trapGroup->Position(); }
  /// The last lit shield; the first one when none is lit or more are held than shown.
  Vec3 GetShieldIconPosition() const;

 private:
  void LightShields() const;
  void ShowTrap() const;

  Ref<Text> trapNumtxt, bonusResourceNumtxt;
  Ref<Node> trapGroup;
  std::vector<Ref<Node>> shieldIcons;
  int trap = 0, shield = 0, bonusResource = 0;
};

/// The compact face: three counts. It shows at most three shields, as the wide face does.
class ItemBoardCloseController : public State {
 public:
  static void Describe(Schema<ItemBoardCloseController>& schema);

  void InitData(int trapNum, int shieldNum, int bonusResourceNum);
  void AddTrap(int value);
  void UseTrap(int value);
  void AddShield(int value);
  void UseShield();
  void UpdateBonusResource(int bonusResourceNum);
  Vec3 GetTrapIconPosition() const { return trapGroup->Position(); }
  Vec3 GetShieldIconPosition() const { return shieldGroup->Position(); }

 private:
  void ShowShield() const;

  Ref<Text> trapNumtxt, shieldNumtxt, bonusResourceNumtxt;
  Ref<Node> trapGroup, shieldGroup, bonusGroup;
  int trap = 0, shield = 0, bonusResource = 0;
};

/// The farm's stock of traps and shields and the bonus that the opened slots add to every harvest, on one of two
/// faces. Every change is written to both; the farm manager keeps the farm's own counts in step.
class ItemBoardController : public StateMachine {
 public:
  static void Describe(Schema<ItemBoardController>& schema);

  void InitData(const FarmingData& farmingData, int bonusResource);
  void OnClickOpenBoard();
  void OnClickCloseBoard();
  void AddTrap(int value);
  void UseTrap(int value);
  void AddShield(int value);
  void UseShield();
  void UpdateBonusResource(int bonusResource);
  Vec3 GetTrapIconPosition() const;
  Vec3 GetShieldIconPosition() const;

 private:
  Ref<ItemBoardCloseController> closeItemBoard;
  Ref<ItemBoardOpenController> openItemBoard;
  bool isOpening = false;
};

/// Scales an icon up and back, on game time.
void PopIcon(const Ref<Node>& icon);

}  // namespace qm
