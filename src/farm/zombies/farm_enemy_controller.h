#pragma once

#include "battle/enemies/enemy_states.h"
#include "data/records/battle/enemy_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class EnemyAnimationController;
class FarmingSlotController;
class Sprite;

/// A zombie that walks to a growing slot and attacks its plant. The lane battle's enemy states drive it, and the
/// blade cuts it. It ends once, in one of three ways: killed by the blade, thrown off by the slot's trap, or at the end
/// of its window. The first end wins and cancels the others, so that the pooled copy's next life is untouched; the
/// first two are reported to the server.
class FarmEnemyController : public Component, public IEnemy {
 public:
  static void Describe(Schema<FarmEnemyController>& schema);

  static constexpr int kStartHealth = 5;

  /// A release at the slot: a fresh life.
  void InitData(Ref<FarmingSlotController> slot);
  void SetDestructCorountine(float seconds);

  // The enemy interface.
  void InitData() override {}
  void UpdateTarget() override {}
  bool CanAttack() override;
  void Move() override;
  void Die() override;
  void PlayAnimation(std::string_view animationName, bool isLoop, float speed) override;
  void PlayRunAnimation() override;
  void PlayAttackAnimation() override;
  void PlayStunAnim() override;
  void PlayIdleAnimation() override;
  void PlaySkillAnimation() override {}
  void PlayPreSkillAnimation() override {}
  void TakeDamage(int damage, HitFlags flags, const DamageCallback& callback,
                  const DamageCallback& dmgTrackingCallback) override;

  void CheckFarmSlot();
  /// Whether the zombie has ended, or has not been released.
  bool HasEnded() const { return !deadType.empty() || !farmingSlot; }
  int Health() const { return static_cast<int>(enemyData.stats.currentHP); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnEvent(const std::string& eventName);
  void OnCompleteAnimation(const std::string&) { isPlayingAnim = false; }
  void RedrawHealth() const;
  void SetAnimationSuffixes(int slotId);
  void SetLayer(int layerNum);
  void KnockBack();
  Routine SelfDestruct(float seconds);
  /// The first end only.
  void End(std::string_view how);

  std::string atkEventName = "onatk";
  EnemyData enemyData;
  const IEnemyState* currentState = nullptr;
  const IEnemyState* preState = nullptr;
  Ref<EnemyAnimationController> enemyAnimation;
  Ref<Sprite> hpSprite, hpBgSprite;
  Ref<Node> hpGroup;
  Template dieFx;
  Sound attackSfx;
  std::string runAnimName = "run";
  std::string atkAnimName = "ATK";
  std::string suffixes;

  bool isPlayingAnim = false;
  Ref<FarmingSlotController> farmingSlot;
  RoutineHandle selfDestruct;
  Tween knockBack, spin;
  std::string deadType;
  bool isFighting = false;
  bool canAttack = false;
};

}  // namespace qm
