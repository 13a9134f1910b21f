#pragma once

#include "battle/bosses/boss_controller.h"

namespace qm {

/// The strong enemy of an ordinary wave, pooled like the others. Its one skill is always armed, and is cast without an
/// announcement at 80%, 50% and 20% of its health. It has the small health bar, and dies at once.
class RangeMiniBossController final : public BossController {
 public:
  static void Describe(Schema<RangeMiniBossController>& schema);

  /// Its skill takes its numbers from its own record.
  void InitData() override;
  /// Where its shots, and those of its skill, start.
  Vec3 ShootPos() const { return shootPos->Position(); }

  void Attack() override;
  void Die() override;
  void PreSkill(Action /*preSkillAction*/) override {}
  void PlaySkillAnimation() override;

 private:
  static constexpr int kFirstMileStone = 80;

  void ShowHealth() override;
  void OnWounded() override { GetSkill(); }
  void GetSkill();
  void EndCast() override;

  Ref<Node> shootPos;
  /// The health, in percent, at which it casts next.
  int nextSkillMileStone = kFirstMileStone;
};

}  // namespace qm
