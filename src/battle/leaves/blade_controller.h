#pragma once

#include "engine/contacts/collider.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class Trail;

/// While its node is active the pointer is a blade, which hurts every `Damageable` tagged "enemy" that it is drawn
/// across. It needs no battle. Each activation allows a number of strokes, after which it cuts no more.
class BladeController : public Component, public ContactListener {
 public:
  static void Describe(Schema<BladeController>& schema);

  /// Arms it, before its node is activated. The seconds only set the number of strokes: its owner puts it away.
  void SetupData(int hitDamage, float seconds);
  /// Its last motion.
  Vec3 Direction() const { return direction; }

  void StartSlice();
  void ContinueSlice();
  void StopSlice();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopSlice(); }
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void CountStroke();

  int damage = 10;
  float effectTime = 3;
  /// In units a second; a slower blade does not cut.
  float minSliceVelocity = 0.01f;
  Sound slashSfx, slashHitSfx;
  Template bladeImpact;

  Ref<Collider> sliceCollider;
  Ref<Trail> sliceTrail;
  Vec3 direction{0};
  bool slicing = false;
  int sliceCount = 0;
  /// The way that the next stroke must go: -1 left, 1 right, 0 either.
  int direct = 0;
};

}  // namespace qm
