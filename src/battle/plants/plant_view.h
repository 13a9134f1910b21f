#pragma once

#include "battle/combat/health_bar.h"
#include "battle/plants/virtual_hp_controller.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"
#include "engine/skeleton/skeleton.h"

namespace qm {

/// Mark the nodes of a plant under which effects hang, where its view names none.
class BuffFxController : public Component {};
class DebuffFxController : public Component {};

/// All that is seen and heard of a plant on the field. It shares a node with the `PlantController` that drives it, and
/// decides nothing.
class PlantView : public Component {
 public:
  static void Describe(Schema<PlantView>& schema);

  Skeleton& Figure() const { return *skeletonAnimation; }
  HealthBar& Bar() const { return *healthBar; }
  VirtualHpController& VirtualBar() const { return *virtualHpBar; }
  Node& GetBuffFxTransform() const;
  Node& GetDeBuffFxTransform() const;

  void ShowArrival(int rarity, int star);
  void ShowShot() const;
  void ShowPreSkill() const;
  void ShowDamage(int points) const;
  /// The word, and a step back unless one is under way.
  void ShowDodge();
  void ShowHealingFx() const;
  void ShowHealingText(double points) const;
  void ShowStolenLife(float points) const;

  void ShowStun();
  void HideStun();
  void ClearDebuffs() const;

  void ShowDeath();
  void ShowRevival();

 private:
  void OnStart() override;
  void ShowAlive(bool alive);

  Ref<Skeleton> skeletonAnimation, ripSkeleton;
  /// The rarity and star effects under and over the plant.
  Ref<Skeleton> botFx, topFx;
  /// Optional: where its pet stands.
  Ref<Node> pet;
  Ref<HealthBar> healthBar;
  Ref<VirtualHpController> virtualHpBar;
  Ref<Node> buffFxTransform, deBuffFxTransform;
  Template damageText, healingTxt, dodgeTxt;
  Template healingFx, dieFx, preSkillFx, revivalFx, stunFx;
  Sound shotSfx, healingSfx, dieSfx, revivalSfx;

  Ref<Node> stunGo;
  bool hasBacktoPos = true;
};

}  // namespace qm
