/*
 * Draws the battery from the count it is given and flies a reward's picture along a curve to its
 * target. The battery keeps no count of its own, so each change has to be passed in. A flight
 * needs InitData before StartMoveToTarget, as a picture from the pool still has the place and
 * scale that its last flight left.
 */
#include "farm/spin/spin_widgets.h"

#include <fmt/format.h>

#include "data/records/pictures.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "farm/spin/farm_spin_rules.h"

namespace qm {
namespace {

constexpr int kBatteryTurns = 10;
constexpr float kIconScale = 1.4f;
constexpr float kIconTurn = 45;
constexpr float kIconSeconds = 0.3f;

constexpr float kFlightPause = 0.2f;
constexpr float kArrivalDistance = 0.3f;
constexpr float kFlightSpeed = 2;
constexpr float kShrink = 1.3f;
constexpr float kMostSwerve = -6;

}  // namespace

QM_COMPONENT(BatteryProgressBarController);
QM_COMPONENT(SpinRewardFxController);

void BatteryProgressBarController::Describe(Schema<BatteryProgressBarController>& schema) {
  using Self = BatteryProgressBarController;
  schema.Field("fullBatterySkeleton", &Self::fullBatterySkeleton).Field("progressMask", &Self::progressMask);
  schema.Field("progressTxt", &Self::progressTxt).Field("spinIcon", &Self::spinIcon);
}

void BatteryProgressBarController::UpdateSpinTurn(float current) {
  const float fill = BatteryFill(current);
  // The mask hides the empty part from the right: a fill of 0.5 gives an inset of 221 of the 442,
  // a full bar none.
  progressMask->SetInsets({.right = (1 - fill) * kBarWidth});
  progressTxt->SetText(fmt::format("{}/{}", current, kBatteryTurns));
  const bool full = fill >= 1;
  fullBatterySkeleton->SetActive(full);
  if (full) fullBatterySkeleton->Loop("animation");
}

void BatteryProgressBarController::AddAndUpdateSpinTurn(float current) {
  // The second half of the pulse holds its own reference to the icon and does not use the
  // controller. Out and back take 0.6 seconds together.
  Tween::Scale(spinIcon, {kIconScale, kIconScale}, kIconSeconds,
               {.onEnd = [icon = spinIcon] { Tween::Scale(icon, {1, 1}, kIconSeconds); }});
  Tween::Rotation(spinIcon, kIconTurn, kIconSeconds,
                  {.onEnd = [icon = spinIcon] { Tween::Rotation(icon, 0, kIconSeconds); }});
  UpdateSpinTurn(current);
}

void SpinRewardFxController::Describe(Schema<SpinRewardFxController>& schema) {
  schema.Field("rewardSprites", &SpinRewardFxController::rewardSprites);
  schema.Field("rewardImg", &SpinRewardFxController::rewardImg);
}

Node& SpinRewardFxController::Mover() const { return *rewardImg->GetNode().Parent(); }

void SpinRewardFxController::InitData(std::string_view rewardType) {
  Node& mover = Mover();
  mover.SetPosition(Vec3{0});
  mover.SetScale(1);
  const int index = GetRewardSpriteIndex(rewardType);
  // The index is tested before the cast, which would turn -1 into a huge number. A reward outside
  // the list gets its general icon.
  rewardImg->SetPicture(index >= 0 && index < std::ssize(rewardSprites) ? rewardSprites[static_cast<size_t>(index)]
                                                                        : RewardIcon(rewardType));
}

void SpinRewardFxController::StartMoveToTarget(Vec2 pos, Action action) {
  StartRoutine(MoveToTarget(pos, std::move(action)));
}

Routine SpinRewardFxController::MoveToTarget(Vec2 pos, Action action) {
  Node& mover = Mover();
  const Vec3 start = mover.Position();
  // The curve's control point lies up to 6 to the left of halfway. From (0, 0) to (4, 6) its x is
  // between -4 and 2, and its y is 2.
  const Vec2 middle{(start.x + pos.x) * 0.5f + Random::Range(kMostSwerve, 0.f), (start.y + pos.y) / 3};
  float t = 0;
  co_await Seconds(kFlightPause);
  while (glm::distance(Vec2(mover.Position()), pos) > kArrivalDistance && t < 1) {
    mover.SetPosition(CalculateQuadraticBezierPoint(t, {start.x, start.y, 0}, {middle, 0}, {pos, 0}));
    // At speed 2 the whole curve takes half a second. The scale falls with t and is one half at t
    // = 0.65.
    t += kFlightSpeed * Time::Delta();
    mover.SetScale(1 - t / kShrink);
    co_await NextFrame();
  }
  // The loop stops short of the target, or when t reaches 1, so the last step is made here.
  mover.SetPosition(Vec3{pos, 0});
  // Comes last, since the action may give the picture back to the pool.
  if (action) action();
}

}  // namespace qm
