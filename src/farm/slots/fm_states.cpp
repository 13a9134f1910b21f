/*
 * Draws a farm slot in each of its states and passes taps on. The states take their record through
 * SetConfigData or InitData, and all but the locked one, which answers with a notice, report back
 * through actions that may be unset. The three states with a plant draw it through FarmPlantLook,
 * which looks it up by heroId and yields null when the cache lacks it. The growing state alone
 * runs on time: its countdown, its wait for a zombie and the hiding of a sprung trap go on after
 * the call that started them.
 */
#include "farm/slots/fm_states.h"

#include "battle/pets/pet_controller.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "farm/farm_rules.h"
#include "farm/farming_manager.h"
#include "shop/purchase_confirm_panel_controller.h"
#include "ui/custom_material_override.h"

namespace qm {
namespace {

constexpr char kTable[] = "Farming";
constexpr Vec2 kProgressSize{1.47f, 0.29f};
constexpr int kTrapShowMilliseconds = 1000;

constexpr float kDamagedTint = 0.45f;
constexpr Color kDamagedColor{0, 0, 0, 1};
constexpr Color kAttackedColor{0.61f, 0.375f, 0.19f, 1};

std::string CountText(int stolen) { return fmt::format("x{}", stolen); }

}  // namespace

QM_COMPONENT(FmLockedState);
QM_COMPONENT(FmUnlockState);
QM_COMPONENT(FmActiveState);
QM_COMPONENT(FmProgressController);
QM_COMPONENT(FmFarmingState);
QM_COMPONENT(FmHarvestState);
QM_COMPONENT(FmAttackState);

// Plant looks
// ------------------------------------------------------------------------------------------------------------

// A plant that the cache lacks leaves the bed bare.
std::shared_ptr<PlantData> FarmPlantLook::Show(Skeleton& skeleton, std::string_view plantId) {
  auto plant = Database().GetPlantData(plantId);
  skeleton.SetActive(plant != nullptr);
  if (!plant) return nullptr;
  const SkinnedSkeleton figure = PlantSkeleton(plant->Skin());
  skeleton.SetAsset(figure.asset);
  skeleton.SetSkin(figure.skin);
  // FmAttackState sets the speed to 0 after its call to Show, so a skeleton shown again has to be
  // set going here. The tint is not reset here; a caller that needs a plain plant clears it
  // itself.
  skeleton.SetSpeed(1);
  return plant;
}

void FarmPlantLook::Tint(Skeleton& skeleton, float strength, Color color) {
  // A skeleton without the override component keeps its colours, and the call does nothing.
  if (const auto look = skeleton.Get<CustomMaterialOverride>()) look->SetColorTintForShader(strength, color);
}

// Locked, for sale, empty
// --------------------------------------------------------------------------------------------------

void FmLockedState::Describe(Schema<FmLockedState>& schema) { schema.Field("hintTxt", &FmLockedState::hintTxt); }

// SetConfigData has to come first, since the chapter and level in the hint are read from the
// stored row. Without the condition the hint is left as it was, not hidden.
void FmLockedState::InitData(bool hasEnableCondition) {
  if (!hasEnableCondition) return;
  hintTxt->SetText(Localize(kTable, "fm_unlock_hint2", configData.chapter, configData.level));
  hintTxt->SetActive(true);
}

void FmLockedState::OnSelect() {
  Ui().ShowNotify(Localize(kTable, "fm_unlock_hint", configData.chapter, configData.level));
}

void FmUnlockState::Describe(Schema<FmUnlockState>& schema) {
  using Self = FmUnlockState;
  schema.Field("priceTxt", &Self::priceTxt).Field("unitIcon", &Self::unitIcon).Field("unlockFx", &Self::unlockFx);
  schema.Field("unitIconSprites", &Self::unitIconSprites).Field("confirmPanel", &Self::confirmPanel);
}

void FmUnlockState::SetConfigData(const FarmingSlotConfigData& row) {
  configData = row;
  // Only the first price above zero is shown, in the order of unitIconSprites. A row with gold 0,
  // gem 50 and moxa 20 shows 50 with the second picture; a row without any price leaves text and
  // icon unchanged.
  const int prices[] = {row.gold, row.gem, row.moxa};
  for (size_t unit = 0; unit < std::size(prices); ++unit) {
    if (prices[unit] <= 0) continue;
    priceTxt->SetText(prices[unit]);
    if (unit < unitIconSprites.size()) unitIcon->SetPicture(unitIconSprites[unit]);
    return;
  }
}

void FmUnlockState::OnSelect() {
  const Ref<Node> panel = OpenOnFarm(confirmPanel);
  // All three prices go to the panel, though the slot itself shows one. The answer comes later, so
  // the callback tests both the state and its action at that moment.
  panel->Get<PurchaseConfirmPanelController>()->InitData(
      Localize(kTable, "fm_ul_slot_confirm"),
      {.gold = configData.gold, .gem = configData.gem, .gmoxa = configData.moxa}, [self = Ref(this)] {
        if (self && self->OnClickUnlock) self->OnClickUnlock();
      });
}

void FmUnlockState::TurnUnlockFxOn() {
  priceTxt->SetActive(false);
  unitIcon->SetActive(false);
  unlockFx->SetActive(true);
  unlockFx->Play("unlock");
}

void FmActiveState::Describe(Schema<FmActiveState>&) {}

void FmProgressController::Describe(Schema<FmProgressController>& schema) {
  schema.Field("progressSprite", &FmProgressController::progressSprite);
}

void FmProgressController::SetCurrentProgress(float value) {
  // Only the width follows the value: 0.5 gives 0.735 by 0.29. Nothing is clamped here, so the
  // caller keeps the value between 0 and 1.
  progressSprite->SetSize({kProgressSize.x * value, kProgressSize.y});
}

// Growing
// --------------------------------------------------------------------------------------------------------------

void FmFarmingState::Describe(Schema<FmFarmingState>& schema) {
  using Self = FmFarmingState;
  schema.Field("plantSkeleton", &Self::plantSkeleton).Field("pet", &Self::pet);
  schema.Field("farmingTimeTxt", &Self::farmingTimeTxt).Field("fmProgress", &Self::fmProgress);
  schema.Field("protectFx", &Self::protectFx).Field("atkZombieFx", &Self::atkZombieFx);
  schema.Field("atkZombieIcon", &Self::atkZombieIcon).Field("farmingFx", &Self::farmingFx);
  schema.Field("stolenFx", &Self::stolenFx).Field("stolenTxt", &Self::stolenTxt);
  schema.Field("selectHighlight", &Self::selectHighlight).Field("zbAttackFx", &Self::zbAttackFx);
  schema.Field("trapSkeleton", &Self::trapSkeleton);
}

void FmFarmingState::InitData(std::shared_ptr<FarmingSlotData> record, bool isFighting) {
  // InitData runs again on a reload. The countdown and zombie wait of the previous record must end
  // first, or both would go on beside the new ones and report twice.
  StopAllRoutines();

  // Assigned before the fight animation, because PlayFight does nothing while plantData is null. A
  // missing plant skips only the figure and the pet; the countdown below still runs.
  plantData = FarmPlantLook::Show(*plantSkeleton, record->heroId);
  if (plantData) {
    if (isFighting) {
      PlayFight();
    } else {
      plantSkeleton->Loop(idleAnim);
    }
    // Takes off the dark tint that ShowAttackedZombieFx may have left on this skeleton.
    FarmPlantLook::Tint(*plantSkeleton, 0, kWhite);
    pet->InitData(plantData->pet, true);
  }

  // All four go off first, so that exactly one of farmingFx and stolenFx is on afterwards,
  // whatever the last record showed.
  for (const Ref<Node>& fx : {atkZombieFx, atkZombieIcon, stolenFx, farmingFx}) fx->SetActive(false);
  if (record->stolen <= 0) {
    farmingFx->SetActive(true);
  } else {
    stolenFx->SetActive(true);
    stolenTxt->SetText(CountText(record->stolen));
  }
  SetProtectStatus(record->trap);
  // Started ahead of the zombie checks, as each of their early returns must leave the countdown
  // running.
  StartRoutine(CountDown(record->GetHarVestTime(ServerNow())));

  if (!record->HasZombie()) return;
  // A zombie that was already attacked is only marked on the slot; it is not released again.
  if (record->IsZombieAttacked(ServerNow())) return ShowAttackedZombieFx();
  if (isFighting) return;
  const int appearIn = record->GetAppearZombieTime(ServerNow());
  if (appearIn > FarmingManager::REFRESH_DATA_TIME) return;  // A reload within the minute looks again.
  // A time of zero or less means that the zombie is due, and it is released at once with true. A
  // later one, up to the refresh limit, is waited for and released with false.
  if (appearIn <= 0) {
    if (OnReleaseEnemy) OnReleaseEnemy(true);
  } else {
    StartRoutine(ReleaseEnemyAfter(appearIn));
  }
}

// It reads the server's clock once: the next reload starts it afresh.
Routine FmFarmingState::CountDown(double secondsLeft) {
  // The second is taken off before the text is set, so 90 seconds left shows 89 first. At zero or
  // less the loop is skipped and the completion is reported without touching text or bar.
  while (secondsLeft > 0) {
    secondsLeft -= 1;
    const auto shown = static_cast<float>(std::max(0.0, secondsLeft));
    farmingTimeTxt->SetText(ToolHelper::FormatHoursMinutesSeconds(shown));
    const int block = Farm().GetBlockTime();
    // The bar shows the time left and shrinks: 900 seconds of a block time of 3600 fill a quarter.
    // The clamp holds a longer time at a full bar, and a block time of 0 gives an empty bar
    // instead of a division by zero.
    fmProgress->SetCurrentProgress(block > 0 ? std::clamp(shown / static_cast<float>(block), 0.f, 1.f) : 0);
    co_await Seconds(1);
  }
  if (OnCompletedFarming) OnCompletedFarming();
}

Routine FmFarmingState::ReleaseEnemyAfter(int seconds) {
  // As a routine of this component, the wait is cancelled by the StopAllRoutines of the next
  // InitData.
  co_await Seconds(static_cast<float>(seconds));
  if (OnReleaseEnemy) OnReleaseEnemy(false);
}

void FmFarmingState::PlayFight() {
  if (!plantData) return;
  // A skeleton without "atkL" is asked for "atkL1" instead; that second name is not checked.
  plantSkeleton->Loop(plantSkeleton->HasAnimation(atkAnim) ? atkAnim : atkAnim + "1");
}

void FmFarmingState::OnAttack() {
  zbAttackFx->SetActive(true);
  PlayFight();
}

void FmFarmingState::OnStopAttack() {
  // The effect goes off even without a plant, but only a plant that was found goes back to idling.
  if (plantData) plantSkeleton->Loop(idleAnim);
  zbAttackFx->SetActive(false);
}

void FmFarmingState::ShowAttackedZombieFx() {
  // stolenFx is left alone, so a slot that was robbed keeps its count beside the zombie marks. The
  // tint stays until the next InitData.
  farmingFx->SetActive(false);
  atkZombieFx->SetActive(true);
  atkZombieIcon->SetActive(true);
  FarmPlantLook::Tint(*plantSkeleton, kDamagedTint, kDamagedColor);
}

void FmFarmingState::TurnTrapOn() {
  trapSkeleton->SetActive(true);
  trapSkeleton->Play("animation");
  HideTrapLater();
}

Task<> FmFarmingState::HideTrapLater() {
  // Each call remembers its own number. With traps sprung at 0 and 400 ms, the first wakes at
  // 1000, finds 2 instead of 1 and leaves; the second hides the trap at 1400, together with the
  // protection effect.
  const int sprung = ++trapCount;
  co_await Delay(kTrapShowMilliseconds);
  if (sprung != trapCount) co_return;
  trapSkeleton->SetActive(false);
  protectFx->SetActive(false);
}

void FmFarmingState::SetProtectStatus(bool on) const { protectFx->SetActive(on); }
void FmFarmingState::EnableSelectHighLight() const { selectHighlight->SetActive(true); }
void FmFarmingState::DisableSelectHighLight() const { selectHighlight->SetActive(false); }

// CutPrice gets the plant's farmRate alone, so the seconds left on the countdown are not part of
// what it is given.
int FmFarmingState::GetPriceReduceHarvestTime() const { return plantData ? CutPrice(plantData->stats.farmRate) : 0; }

void FmFarmingState::OnSelect() {
  if (OnSelectItem) OnSelectItem();
}

// Grown, and hit by a raid
// -------------------------------------------------------------------------------------------------

void FmHarvestState::Describe(Schema<FmHarvestState>& schema) {
  using Self = FmHarvestState;
  schema.Field("plantSkeleton", &Self::plantSkeleton).Field("pet", &Self::pet);
  schema.Field("atkZombieIcon", &Self::atkZombieIcon).Field("stolenFx", &Self::stolenFx);
  schema.Field("stolenTxt", &Self::stolenTxt);
}

void FmHarvestState::InitData(std::shared_ptr<FarmingSlotData> record) {
  slotData = std::move(record);
  stolenFx->SetActive(false);
  if (slotData->stolen > 0) {
    stolenFx->SetActive(true);
    stolenTxt->SetText(CountText(slotData->stolen));
  }
  // The icon needs both answers: a zombie in the record, and an attack on it by the server's time.
  atkZombieIcon->SetActive(slotData->HasZombie() && slotData->IsZombieAttacked(ServerNow()));
  if (const auto plant = FarmPlantLook::Show(*plantSkeleton, slotData->heroId)) {
    plantSkeleton->Loop(idleAnim);
    pet->InitData(plant->pet, true);
  }
}

void FmAttackState::Describe(Schema<FmAttackState>& schema) {
  schema.Field("plantSkeleton", &FmAttackState::plantSkeleton).Field("pet", &FmAttackState::pet);
}

// A plant without a pet is drawn all the same.
void FmAttackState::InitData(const FarmingSlotData& record) {
  const auto plant = FarmPlantLook::Show(*plantSkeleton, record.heroId);
  if (!plant) return;
  plantSkeleton->Loop(idleAnim);
  // Has to follow Show, which sets the speed to 1. The idle loop is chosen first, so the plant
  // stands still in an idle pose.
  plantSkeleton->SetSpeed(0);
  FarmPlantLook::Tint(*plantSkeleton, 1, kAttackedColor);
  pet->InitData(plant->pet, false);
  pet->SetTimeScale(0);
  // The pet's override is looked for among its children; a pet without one is frozen but keeps its
  // colours.
  if (const auto petLook = pet->GetNode().GetInChildren<CustomMaterialOverride>()) {
    petLook->SetColorTintForShader(1, kAttackedColor);
  }
}

}  // namespace qm
