/*
 * Runs one raid on a neighbour's board, as an attack or as a steal. A tap on a covered slot
 * reaches Attack or Steal through the callback that OnStart sets; the manager's turn is taken
 * first, then the request goes out. How the call ended decides what follows: the turn is given
 * back, the raid is completed as "over", or the answer is read and shown. A readable answer goes
 * to the manager, which refreshes the board, and timed pauses lead to the outcome, the rewards and
 * the completion.
 */
#include "farm/raid/raid_slots.h"

#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/raid/raid_managers.h"
#include "farm/raid/raid_requests.h"
#include "farm/raid/raid_states.h"
#include "farm/slots/farming_slot_controller.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr float kProjectileHeight = 6;
constexpr int kBeforeSpoilMilliseconds = 500;
constexpr int kBeforeStealRevealMilliseconds = 100;
constexpr int kStealRevealMilliseconds = 1900;
constexpr int kBeforeLootMilliseconds = 700;

/// How a raid request ended.
struct RaidCall {
  std::string answer;
  // Neither refused nor answered, yet sent, means that the outcome is unknown; the callers then
  // complete the raid instead of giving the turn back.
  bool refused = false;
  /// The pipeline sends nothing without the network or during maintenance, and calls neither callback.
  bool sent = Api().HasInternet(false) && !Api().IsMaintaining();
};

// Both callbacks write into the local call by reference. That holds because the post is awaited:
// the coroutine's frame, and call in it, live until co_return. The network check in RaidCall runs
// when call is made, so it describes the moment before the post.
Task<RaidCall> Send(ServerPath path, std::string body) {
  RaidCall call;
  co_await Api().PostDataToServer(
      path, std::move(body), [&call](const std::string& text) { call.answer = text; },
      [&call](int) { call.refused = true; });
  co_return call;
}

}  // namespace

QM_COMPONENT(FarmAtkSlotController);
QM_COMPONENT(FarmStealSlotController);

void RaidSlotController::Describe(Schema<RaidSlotController>& schema) {
  using Self = RaidSlotController;
  schema.Base<StateMachine>().Field("slotID", &Self::slotID).Field("attackState", &Self::attackState);
  schema.Field("farmingState", &Self::farmingState).Field("harvestState", &Self::harvestState);
  schema.Field("hlGo", &Self::hlGo);
}

void RaidSlotController::InitData(const FarmStealSlotData& slot) {
  const auto status = ParseEnum<FarmingStatus>(slot.status);
  if (!status) return;
  // The change comes before the lookup below, which asks the new current state for its plant.
  ChangeStatus(slot.status);
  // These three statuses have a plant to draw; for the others the change of state is enough.
  if (*status == FarmingStatus::farming || *status == FarmingStatus::harvest || *status == FarmingStatus::attacked) {
    if (const auto state = currentState->Get<RaidPlantState>()) state->Show(slot.heroSkin);
  }
}

void RaidSlotController::ShowHighLight() {
  hlGo->SetActive(true);
  // The highlight moves under the state on show and keeps its local offset there.
  if (currentState) hlGo->SetParent(currentState, Keep::Local);
}

void RaidSlotController::ResetStatus() {
  hlGo->SetActive(false);
  ChangeStatus(HiddenStateName());
}

std::string_view RaidSlotController::Status() const {
  if (!currentState) return {};
  return currentState->Name();
}

std::shared_ptr<FarmStealSlotData> FindSlot(const RecordList<FarmStealSlotData>& slots, int index) {
  // Matches the record's own index, not its place in the list, so the order of the answer does not
  // matter; the first match wins.
  const auto found = std::ranges::find(slots, index, &FarmStealSlotData::index);
  return found == slots.end() ? nullptr : *found;
}

void ShowRaidRewards(const std::vector<TypeAmountData>& rewards) {
  if (rewards.empty()) return;
  // Without a panel in the scene nothing is shown, and the raid goes on to its completion.
  if (const auto panel = FindFirst<FarmRewardPanelController>())
    panel->InitData(ConvertTypeAmountData(rewards), {}, {});
}

// Attack
// -------------------------------------------------------------------------------------------------------------

void FarmAtkSlotController::Describe(Schema<FarmAtkSlotController>& schema) {
  schema.Base<RaidSlotController>().Field("hiddenState", &FarmAtkSlotController::hiddenState);
  schema.Field("attackFx", &FarmAtkSlotController::attackFx);
}

void FarmAtkSlotController::OnStart() {
  StateMachine::OnStart();
  // The tap does not wait for the task that OnAttack returns; the raid runs on by itself.
  hiddenState->onAttack = [self = Ref(this)] { self->OnAttack(); };
}

Task<> FarmAtkSlotController::Attack(bool tutorial) {
  FarmingAttackManager& manager = *FarmingAttackManager::Instance();
  if (!manager.CanAttack()) co_return;
  // Taken before the first co_await, so that nothing else can run between the check and the mark.
  manager.Attacked();
  ShowHighLight();

  const auto& neighbour = *Data().GetSelectedNeighbor();
  const FmAttackRequestData request{neighbour.userId, neighbour.name, slotID};
  const RaidCall call = co_await Send(Subdirectory::FarmAttack,
                                      tutorial ? ToJson(FmAttackTutorialRequestData{request}) : ToJson(request));
  // Offline, for example, sent is false and the answer is empty: this line must come before the
  // test for an empty answer, or the turn would be spent on a request that never left.
  if (call.refused || !call.sent) co_return manager.ResetAttackTurn();
  if (call.answer.empty()) {  // The attack may have been made.
    manager.TellOutcome("over");
    co_return manager.CompleteAttack();
  }
  co_await HandleStealResponseData(call.answer);
}

// The text is taken by value, so it outlasts the pauses below whatever the caller does with its
// own copy.
Task<> FarmAtkSlotController::HandleStealResponseData(std::string answer) {
  FarmingAttackManager& manager = *FarmingAttackManager::Instance();
  const auto data = ReadData<FmAttackedResponseData>(answer);
  if (!data) {
    manager.TellOutcome("over");
    co_return manager.CompleteAttack();
  }
  manager.MoveSelectedSlotToEnd(*this);
  // Awaited, so that the projectile sets off only after the refresh and the status read below is
  // the refreshed one.
  co_await manager.RefreshSlot(data->slots);
  HandleAttackedFx(data->hadShield);
  co_await Delay(kBeforeSpoilMilliseconds);

  const std::string_view status = Status();
  // Judged by the state now on show. A slot in "farming" without a shield turns to "attacked" and
  // tells "spoilt"; with a shield it stays as it is and tells "shielded"; one in "unlock" tells
  // "missed".
  const bool spoilt = (status == "farming" || status == "harvest") && !data->hadShield;
  if (spoilt) {
    ChangeStatus("attacked");
    // The attacked state has its own skeleton reference, so it must be dressed in the plant's skin
    // after the change.
    if (const auto shown = FindSlot(data->slots, slotID)) attackState->Show(shown->heroSkin);
  }
  manager.TellOutcome(data->hadShield ? "shielded" : spoilt ? "spoilt" : "missed");
  ShowRaidRewards(data->rewards);
  manager.CompleteAttack();
}

void FarmAtkSlotController::HandleAttackedFx(bool hasShield) {
  const Vec3 target = Position();
  // Starts straight above the slot: a slot at height 1 gets its projectile at height 7, and it
  // flies back down to 1.
  const Ref<Node> projectile = Pools().Spawn(attackFx, target + Vec3{0, kProjectileHeight, 0}, 0, this);
  if (const auto flight = projectile->Get<AttackBullet>()) flight->Fly(target, hasShield);
}

// Steal
// --------------------------------------------------------------------------------------------------------------

void FarmStealSlotController::Describe(Schema<FarmStealSlotController>& schema) {
  schema.Base<RaidSlotController>().Field("hiddenState", &FarmStealSlotController::hiddenState);
  schema.Field("stealSfx", &FarmStealSlotController::stealSfx);
}

void FarmStealSlotController::OnStart() {
  StateMachine::OnStart();
  hiddenState->onSteal = [self = Ref(this)] { self->OnSteal(); };
}

Task<> FarmStealSlotController::Steal(bool tutorial) {
  FarmingStealManager& manager = *FarmingStealManager::Instance();
  if (!manager.CanSteal()) co_return;
  manager.Steal();
  ShowHighLight();

  const auto& neighbour = *Data().GetSelectedNeighbor();
  const FmStealRequestData request{neighbour.userId, neighbour.name, slotID};
  // Declared outside the block so that the result outlives the veil, which goes as soon as the
  // request ends and does not cover the reveal.
  RaidCall call;
  {
    const LoadingVeil veil;
    call = co_await Send(Subdirectory::FarmSteal,
                         tutorial ? ToJson(FmStealTutorialRequestData{request}) : ToJson(request));
  }
  // Same order as in Attack: a request that was refused or never sent returns the turn before an
  // empty answer is taken as a possible theft.
  if (call.refused || !call.sent) co_return manager.ResetStealTurn();
  if (call.answer.empty()) {  // The theft may have been made.
    manager.TellOutcome("over");
    co_return manager.CompleteSteal();
  }
  co_await HandleStealResponseData(call.answer);
}

// The pauses add up: the outcome is told 2000 ms after the answer is read (100 + 1900), and
// rewards, if there are any, appear 700 ms later. An empty haul skips the sound and the last
// pause.
Task<> FarmStealSlotController::HandleStealResponseData(std::string answer) {
  FarmingStealManager& manager = *FarmingStealManager::Instance();
  const auto data = ReadData<FmStealResponseData>(answer);
  if (!data) {
    manager.TellOutcome("over");
    co_return manager.CompleteSteal();
  }
  manager.MoveSelectedSlotToEnd(*this);
  co_await Delay(kBeforeStealRevealMilliseconds);
  // Not awaited here, unlike in the attack; the fixed pause that follows is what leaves time for
  // the reveal.
  manager.RefreshSlot(data->slots);
  co_await Delay(kStealRevealMilliseconds);
  manager.TellOutcome(data->rewards.empty() ? "empty" : "stolen");
  if (!data->rewards.empty()) {
    Audio().PlaySfx(stealSfx);
    co_await Delay(kBeforeLootMilliseconds);
    ShowRaidRewards(data->rewards);
  }
  manager.CompleteSteal();
}

}  // namespace qm
