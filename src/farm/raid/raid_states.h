#pragma once

#include "engine/animation/state_machine.h"
#include "engine/services/audio.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class Skeleton;

// The states of a slot on a neighbour's board: hidden until the raid reveals it, then shown as the server's status.

/// A revealed slot with a plant on it, drawn by the plant's skin. A growing or ripe plant sways.
class RaidPlantState : public State {
 public:
  static void Describe(Schema<RaidPlantState>& schema);

  virtual void Show(std::string_view heroSkin);

 protected:
  /// Gives the skeleton the skin's figure afresh, untinted, at normal speed.
  void Dress(std::string_view heroSkin);
  void Tint();

  Ref<Skeleton> plantSkeleton;
  std::string idleAnim = "idleL";
};

class FmAtkFarmingState : public RaidPlantState {
 public:
  static void Describe(Schema<FmAtkFarmingState>& schema);
};
class FmAtkHarvestState : public RaidPlantState {
 public:
  static void Describe(Schema<FmAtkHarvestState>& schema);
};
class FmStealFarmingState : public RaidPlantState {
 public:
  static void Describe(Schema<FmStealFarmingState>& schema);
};
class FmStealHarvestState : public RaidPlantState {
 public:
  static void Describe(Schema<FmStealHarvestState>& schema);
};

/// A plant that the player's attack spoilt: it sags once and stays tinted.
class FmAtkAttackState : public RaidPlantState {
 public:
  static void Describe(Schema<FmAtkAttackState>& schema);
  void Show(std::string_view heroSkin) override;
};

/// A plant that someone's attack spoilt, seen by a thief: frozen and tinted.
class FmStealAttackState : public RaidPlantState {
 public:
  static void Describe(Schema<FmStealAttackState>& schema);
  void Show(std::string_view heroSkin) override;
};

/// A covered slot of the attack board; a tap on it attacks.
class FmAtkHiddenState : public State, public ClickHandler {
 public:
  static void Describe(Schema<FmAtkHiddenState>& schema);

  Action onAttack;

 private:
  void OnPointerClick(const PointerEvent&) override;
};

/// A covered slot of the steal board; a tap sends the thief in, with a rummaging sound that ends when the slot is
/// revealed.
class FmStealHiddenState : public State, public ClickHandler {
 public:
  static void Describe(Schema<FmStealHiddenState>& schema);

  Action onSteal;

 private:
  void OnPointerClick(const PointerEvent&) override;
  void OnDisable() override { audioSource.Stop(); }

  Ref<Skeleton> thief;
  Sound rummageSfx;
  AudioSource audioSource;
};

}  // namespace qm
