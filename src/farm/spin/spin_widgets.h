#pragma once

#include "engine/draw/picture.h"
#include "engine/skeleton/skeleton.h"

namespace qm {

class Image;
class Mask;
class Text;

/// The wheel's battery: the spin turns held, as a bar of ten that glows when full.
class BatteryProgressBarController : public Component {
 public:
  static void Describe(Schema<BatteryProgressBarController>& schema);

  static constexpr float kBarWidth = 442;

  void UpdateSpinTurn(float current);
  /// Also spins and swells the icon, as a turn arrives.
  void AddAndUpdateSpinTurn(float current);
  Vec3 GetSpinIconPosition() const { return spinIcon->Position(); }

 private:
  Ref<Skeleton> fullBatterySkeleton;
  Ref<Mask> progressMask;
  Ref<Text> progressTxt;
  Ref<Node> spinIcon;
};

/// The picture of a spin's reward, which flies in a curve to where the reward is counted. It comes from the pool and
/// goes back to it when its flight's action says so.
class SpinRewardFxController : public Component {
 public:
  static void Describe(Schema<SpinRewardFxController>& schema);

  void InitData(std::string_view rewardType);
  /// Ends on the target whatever the frames are like: a long frame cannot carry it past.
  void StartMoveToTarget(Vec2 pos, Action action);

 private:
  Routine MoveToTarget(Vec2 pos, Action action);
  /// The image's parent, which is what moves.
  Node& Mover() const;

  std::vector<Picture> rewardSprites;
  Ref<Image> rewardImg;
};

}  // namespace qm
