#pragma once

#include "battle/combat/bullet.h"
#include "data/records/battle/boss_skill_data.h"

namespace qm {

class PlantController;

/// Where the skills land that strike the whole lineup.
inline constexpr Vec3 kPlantFieldCentre{-3.6f, -1.6f, 0};
/// From a plant's feet to its middle.
inline constexpr Vec3 kPlantMiddle{0, 1, 0};

/// The plant that the collider belongs to, if there is one and it lives.
Ref<PlantController> LivePlantOf(const Collider& collider);

/// The base of what a boss's skill shoots or drops. It is pooled, and its art is drawn pointing left.
class BossBullet : public Bullet {
 public:
  static void Describe(Schema<BossBullet>& schema);

  /// Launches it. Only the aimed kinds need a plant, and most have a speed of their own.
  virtual void SetupData(Ref<PlantController> plant, const BossSkillData& data, float launchSpeed);

 protected:
  /// Works out `bulletData` from what `SetupData` has stored, and starts the flight of a kind that has one.
  virtual void Move() {}
  /// A contact with a live plant.
  virtual void Strike(PlantController& /*plant*/) {}
  void OnTouch(Collider& other) override;

  void SetBulletData(Vec2 direct, int unitsPerSecond, float damage);
  /// Flies along `bulletData`, head first, until it leaves the field.
  void FlyAhead();
  void ShowImpact(Vec3 position) const;

  BossSkillData skillData;
  Ref<PlantController> target;
  float speed = 0;
  Template impactFx;
};

/// A bullet that flies through the point where its plant stood at the launch, for a limited time.
class AimedBossBullet : public BossBullet {
 protected:
  void Aim(int unitsPerSecond, float damage);
};

}  // namespace qm
