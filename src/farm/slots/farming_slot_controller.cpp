// A slot's record and the state that shows it, and the zombie's side. What the slot asks of the server is in
// farming_slot_controller_requests.cpp.

#include "farm/slots/farming_slot_controller.h"

#include "core/smart_pool.h"
#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "farm/farming_manager.h"
#include "farm/slots/fm_states.h"
#include "farm/ui/farm_item_popup_controller.h"

namespace qm {
namespace {

/// How long a raid's bullet bursts on a bed before the bed shows that it was attacked.
constexpr int kAttackedPauseMilliseconds = 750;
/// How far above the bed a raid's bullet sets off.
constexpr float kAttackFxHeight = 6;

}  // namespace

QM_COMPONENT(FarmingSlotController);

void FarmingSlotController::Describe(Schema<FarmingSlotController>& schema) {
  using Self = FarmingSlotController;
  schema.Base<StateMachine>().Field("slotID", &Self::slotID).Field("layerNum", &Self::layerNum);
  schema.Field("lockState", &Self::lockState).Field("unLockState", &Self::unLockState);
  schema.Field("activeState", &Self::activeState).Field("farmingState", &Self::farmingState);
  schema.Field("harvestState", &Self::harvestState).Field("attackState", &Self::attackState);
  schema.Field("fightingPosition", &Self::fightingPosition).Field("attackFx", &Self::attackFx);
  schema.Field("continuePopup", &Self::continuePopup).Field("farmItemPopup", &Self::farmItemPopup);
  schema.Field("unlockSlotSfx", &Self::unlockSlotSfx).Field("setTrapSfx", &Self::setTrapSfx);
}

// The record and its state
// ----------------------------------------------------------------------------------------------------

void FarmingSlotController::SetConfigData(const FarmingSlotConfigData& row) {
  isFighting = false;
  // Kept as a copy: the unlock state is given it again in WireState, and PlayUnlock takes the
  // price from it.
  configData = row;
  lockState->SetConfigData(row);
  unLockState->SetConfigData(row);
}

// Needs a record that is not null; Reinit filters out the null ones. The new record is stored at
// once, even when its state is shown only after the pause, so SlotData may be ahead of what is on
// screen.
Task<> FarmingSlotController::InitData(std::shared_ptr<FarmingSlotData> record) {
  const auto previous = std::exchange(slotData, record);
  // Each new record allows one more trap check.
  hasCheckTrap = false;
  constexpr std::string_view kAttacked = "attacked";
  // Only a change into "attacked" plays the bullet. From "farming" to "attacked" it flies and the
  // bed waits 750 ms; a first record that is already "attacked", or a second one in a row, is
  // shown at once.
  if (previous && previous->status != record->status && record->status == kAttacked) {
    SpawnAttackFx(false);
    co_await Delay(kAttackedPauseMilliseconds);
    // Compares pointers: another InitData during the pause has put its own record in place, and
    // showing this one would bring back old data.
    if (slotData != record) co_return;  // A later record has overtaken it.
  }
  ChangeStatus(record->status);
  WireState(*record);
}

// Gives the state for the record's status its data and its taps. The callbacks hold a Ref and test
// it, since a state or a popup may call after the slot is gone. A status that does not parse wires
// nothing.
void FarmingSlotController::WireState(const FarmingSlotData& record) {
  const auto self = Ref(this);
  const auto status = ParseEnum<FarmingStatus>(record.status);
  if (!status) return;
  switch (*status) {
    case FarmingStatus::locked:
      lockState->InitData(Farm().IsNextSlot());
      break;
    case FarmingStatus::unlock:
      unLockState->SetConfigData(configData);
      unLockState->OnClickUnlock = [self] {
        if (self) self->OnUnlockSlot();
      };
      break;
    case FarmingStatus::active:
      isFighting = false;
      activeState->onClickToPlanting = [self] {
        if (self) self->OnSelectPlantToFarm();
      };
      break;
    case FarmingStatus::farming:
      // Growth ends here without a new record: the slot moves to the harvest state by itself and
      // wires it as the harvest case does. The stored record keeps its old status until the server
      // sends another.
      farmingState->OnCompletedFarming = [self] {
        if (!self) return;
        self->ChangeStatus(EnumName(FarmingStatus::harvest));
        self->harvestState->InitData(self->slotData);
        self->harvestState->OnClickHarvest = [self] {
          if (self) self->OnHarvest();
        };
      };
      farmingState->OnSelectItem = [self] {
        if (self) self->OnShowItemPopup();
      };
      farmingState->OnReleaseEnemy = [self](bool immediately) {
        if (self) self->OnReleaseEnemy(immediately);
      };
      // Runs after the three callbacks are set, so that one it might trigger finds its handler. It
      // passes isFighting on, where the active, harvest and attacked cases clear it, so a record
      // that arrives in mid-fight, such as after setting a trap, does not end the fight.
      farmingState->InitData(slotData, isFighting);
      break;
    case FarmingStatus::harvest:
      isFighting = false;
      harvestState->InitData(slotData);
      harvestState->OnClickHarvest = [self] {
        if (self) self->OnHarvest();
      };
      break;
    case FarmingStatus::attacked:
      isFighting = false;
      attackState->InitData(*slotData);
      attackState->OnSelectItem = [self] {
        if (self) self->OnShowItemPopup();
      };
      break;
  }
}

void FarmingSlotController::OnShowItemPopup() {
  if (farmItemPopup) farmItemPopup->InitPopup(Ref(this));
}

// Zombies
// ------------------------------------------------------------------------------------------------------------

void FarmingSlotController::OnReleaseEnemy(bool immediately) {
  // The first call sets the flag and releases the enemy; repeated calls return here until the flag
  // is cleared, by StopFighting for one.
  if (std::exchange(isFighting, true)) return;
  Farm().ReleaseEnemyIntoFarmSlot(Ref(this), immediately);
}

bool FarmingSlotController::CanActiveTrap() {
  // The exchange comes first, so the check is used up even when the answer is false. If the first
  // call comes before the zombie's window opens, later calls also give false until InitData takes
  // another record.
  if (std::exchange(hasCheckTrap, true) || !slotData) return false;
  // The window is measured by the server's clock, not the device's.
  const bool springs = slotData->trap && slotData->HasZombie() && slotData->CanZombieAttacked(ServerNow());
  if (springs) farmingState->TurnTrapOn();
  return springs;
}

void FarmingSlotController::StartFighting() {
  // Set here too, so that OnReleaseEnemy sends no further enemy while this fight lasts.
  isFighting = true;
  farmingState->OnAttack();
}

void FarmingSlotController::StopFighting() {
  isFighting = false;
  farmingState->OnStopAttack();
}

void FarmingSlotController::ShowAttackedZombieFx() { farmingState->ShowAttackedZombieFx(); }

void FarmingSlotController::SpawnAttackFx(bool hasShield) {
  // A slot without a template skips the effect; InitData still makes its pause.
  if (!attackFx) return;
  const Vec3 target = Position();
  // A bed at height 2 gets its bullet at height 8, straight above, and the flight ends at the bed.
  const Ref<Node> bullet = Pools().Spawn(attackFx, target + Vec3{0, kAttackFxHeight, 0}, 0, this);
  if (const auto flight = bullet->Get<AttackBullet>()) flight->Fly(target, hasShield);
}

}  // namespace qm
