#pragma once

#include "data/records/modes/farming_data.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"
#include "engine/services/sound.h"

namespace qm {

class FmAtkHiddenState;
class FmStealHiddenState;
class RaidPlantState;

/// One slot of a neighbour's board, as a machine of states named after the server's statuses, with a hidden state of
/// its own until the raid reveals it. Its number among the neighbour's slots comes from the scene.
class RaidSlotController : public StateMachine {
 public:
  static void Describe(Schema<RaidSlotController>& schema);

  /// Shows the slot as the answer has it; a status that it does not know changes nothing.
  void InitData(const FarmStealSlotData& slot);
  void ChangeStatus(std::string_view status) { ChangeState(status); }
  void ShowHighLight();
  void ResetStatus();
  void SetId(int id) { slotID = id; }
  int GetId() const { return slotID; }
  /// The name of the current state; empty when none is.
  std::string_view Status() const;

 protected:
  virtual std::string_view HiddenStateName() const = 0;

  int slotID = 0;
  Ref<RaidPlantState> attackState, farmingState, harvestState;
  Ref<Node> hlGo;
};

/// A slot of the attack board: a tap on its cover sends a projectile down on it, once a visit.
class FarmAtkSlotController : public RaidSlotController {
 public:
  static void Describe(Schema<FarmAtkSlotController>& schema);

  Task<> OnAttack() { return Attack(false); }
  Task<> OnAttackAsTutorial() { return Attack(true); }
  Task<> HandleStealResponseData(std::string answer);
  void HandleAttackedFx(bool hasShield);

 private:
  void OnStart() override;
  std::string_view HiddenStateName() const override { return "hiddenAtk"; }
  Task<> Attack(bool tutorial);

  Ref<FmAtkHiddenState> hiddenState;
  Template attackFx;
};

/// A slot of the steal board: a tap on its cover sends the thief in, once a visit.
class FarmStealSlotController : public RaidSlotController {
 public:
  static void Describe(Schema<FarmStealSlotController>& schema);

  Task<> OnSteal() { return Steal(false); }
  Task<> OnStealAsTutorial() { return Steal(true); }
  Task<> HandleStealResponseData(std::string answer);

 private:
  void OnStart() override;
  std::string_view HiddenStateName() const override { return "hidenSteal"; }
  Task<> Steal(bool tutorial);

  Ref<FmStealHiddenState> hiddenState;
  Sound stealSfx;
};

/// The answer's slot for that board slot, found by its index; null when the answer lacks it.
std::shared_ptr<FarmStealSlotData> FindSlot(const RecordList<FarmStealSlotData>& slots, int index);

/// Shows the rewards on the scene's farm reward panel, if there are any.
void ShowRaidRewards(const std::vector<TypeAmountData>& rewards);

}  // namespace qm
