#pragma once

#include <limits>

#include "battle/skills/skill_controller.h"
#include "battle/skills/skill_hit.h"
#include "engine/draw/sprite.h"
#include "engine/services/sound.h"

namespace qm {

/// A skill that the plant shoots at a point. Once its button has begun the aiming, a marker follows the pointer while
/// that is held, and the release fires. A marker that has strayed from the lanes cancels instead. The four kinds
/// differ in what their hit does; how their bullet behaves is in its template.
class AimedSkillController : public SkillController {
 public:
  /// Where a release fires, in the world; it reaches to the right without end.
  static constexpr Rect kLanes{.min = {-6.5f, -3.7f}, .max = {std::numeric_limits<float>::infinity(), -0.2f}};

  static void Describe(Schema<AimedSkillController>& schema);

  bool IsAoeSkill() const final { return true; }
  void OnPreSkill() final;
  void OnInvokeSkill() final;
  void OnActiveSkill() final;
  void OnCancelSkill() final;

  /// Uses the skill on that point, without any aiming.
  virtual void AutoInvokeSkill(Vec3 point);
  /// Runs at the plant's attack event.
  void ShootBullet();

 protected:
  virtual SkillHit Hit() const = 0;
  /// The plant's present damage times that, truncated.
  int DamageTimes(float multiplier) const;

 private:
  void Update() final;
  void FollowPointer();
  void Release();
  void ShowMarker(bool shown);

  Ref<Sprite> aoeGo;
  /// Ready, then cancelling.
  std::vector<Picture> aoeSprites;
  /// Shows where the marker may go.
  Ref<Node> guide;
  Template bullet;
  Sound shotSfx;
  /// Whether it leaves the pointer alone while a tutorial drives its button.
  bool yieldsToTutorial = false;

  Vec2 pos{0};
  /// Where the marker may go, for the aiming under way.
  Rect lanes;
};

/// Strikes one enemy, and leaps on to those around it.
class DpsSingleSkillController final : public AimedSkillController {
  SkillHit Hit() const override { return {.damage = DamageTimes(Numbers().singleDmg)}; }
};

/// Bursts at the point.
class DpsAoeSkillController final : public AimedSkillController {
  SkillHit Hit() const override { return {.damage = DamageTimes(Numbers().aoeDmg)}; }
};

/// Stuns one enemy, and leaps on to those around it.
class FarmerSkillController final : public AimedSkillController {
  SkillHit Hit() const override;
};

/// Bursts at the point and slows.
class FarmSlowSkill final : public AimedSkillController {
 public:
  /// Costs the mana twice.
  void AutoInvokeSkill(Vec3 point) override;

 private:
  SkillHit Hit() const override;
};

}  // namespace qm
