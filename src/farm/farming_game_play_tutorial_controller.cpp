/*
 * Runs the farm's lesson as a chain of steps, in which a handler hides its panel, does the real
 * farm action and brings up what comes next. Begin stores the chosen bed in currentSlot, and the
 * later steps use it without a test, so they must not run before it. Game time stands still while
 * the progress and zombie panels wait for their tap, and the handler of that tap sets it going
 * again. End closes the lesson early when there is no bed, no plant or no growth to show.
 */
#include "farm/farming_game_play_tutorial_controller.h"

#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "farm/farming_manager.h"
#include "farm/planting/farm_plant_selector_controller.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/zombies/farm_enemy_controller.h"

namespace qm {
namespace {

constexpr int kStartMilliseconds = 400;
constexpr int kStepMilliseconds = 300;
constexpr int kZombieWaitMilliseconds = 5000;
constexpr int kPollMilliseconds = 100;
constexpr Vec3 kAboveZombie{0, 1, 0};

void Place(const Ref<Node>& node, Vec3 position) {
  // An empty reference is passed over, so a marker may be left unset in the scene.
  if (node) node->SetPosition(position);
}

// Pause and Resume set a fixed scale and do not nest: one Resume ends any number of pauses, and a
// Resume without a pause sets the scale to 1 again.
void Pause() { Time::SetScale(0); }
void Resume() { Time::SetScale(1); }

/// A zombie that is still about, if any.
Ref<FarmEnemyController> LiveZombie() {
  for (const auto& zombie : FindAll<FarmEnemyController>()) {
    if (!zombie->HasEnded()) return zombie;
  }
  return nullptr;
}

}  // namespace

QM_COMPONENT(FarmingGamePlayTutorialController);

void FarmingGamePlayTutorialController::Describe(Schema<FarmingGamePlayTutorialController>& schema) {
  using Self = FarmingGamePlayTutorialController;
  schema.Field("selectFarmSlotPanel", &Self::selectFarmSlotPanel).Field("selectPlantPanel", &Self::selectPlantPanel);
  schema.Field("selectFarmBtnPanel", &Self::selectFarmBtnPanel).Field("progressPanel", &Self::progressPanel);
  schema.Field("zombiePanel", &Self::zombiePanel).Field("harvestBlockPanel", &Self::harvestBlockPanel);
  schema.Field("harvestPanel", &Self::harvestPanel).Field("spinPanel", &Self::spinPanel);
  schema.Field("selectFarmFocus", &Self::selectFarmFocus).Field("selectPlantFocus", &Self::selectPlantFocus);
  schema.Field("progressFocus", &Self::progressFocus).Field("zombieFocus", &Self::zombieFocus);
  schema.Field("harvestFocus", &Self::harvestFocus).Field("selectFarmFocusBtn", &Self::selectFarmFocusBtn);
  schema.Field("selectPlantFocusBtn", &Self::selectPlantFocusBtn).Field("zombieFocusBtn", &Self::zombieFocusBtn);
  schema.Field("harvestFocusBtn", &Self::harvestFocusBtn).Field("farmingSlots", &Self::farmingSlots);
  schema.Field("holdPanel", &Self::holdPanel);
  schema.Handler("OnClickSelectFrmSlot", &Self::OnClickSelectFrmSlot)
      .Handler("OnClickSelectPlant", &Self::OnClickSelectPlant)
      .Handler("OnClickFarmBtn", &Self::OnClickFarmBtn)
      .Handler("OnClickProgressPanel", &Self::OnClickProgressPanel)
      .Handler("OnClickZombiePanel", &Self::OnClickZombiePanel)
      .Handler("OnClickHarvest", &Self::OnClickHarvest)
      .Handler("OnClickSpinPanel", &Self::OnClickSpinPanel);
}

// The farm's first copy decides the bed; the scene's veil lies over the wait.
Task<> FarmingGamePlayTutorialController::Begin() {
  // Started before the delay and awaited after it, so the hold panel can go up as soon as the
  // farm's data is there, even within the first 400 milliseconds.
  const Task<> farmReady = HoldOnceTheFarmIsReady();
  co_await Delay(kStartMilliseconds);
  co_await farmReady;

  // Takes the first bed in list order whose status is active; an unset bed, or one without data,
  // is passed over.
  const auto active = std::ranges::find_if(farmingSlots, [](const Ref<FarmingSlotController>& slot) {
    return slot && slot->SlotData() && slot->SlotData()->status == EnumName(FarmingStatus::active);
  });
  if (active == farmingSlots.end() || Database().GetPlantArrayCanFarm().empty()) co_return End();
  currentSlot = *active;

  for (const Ref<Node>& marker : {selectFarmFocus, selectFarmFocusBtn, progressFocus}) {
    Place(marker, currentSlot->Position());
  }
  selectFarmSlotPanel->SetActive(true);
  if (!Data().HasCompleteTutorial(kFarmTutorial)) Data().CompleteTutorial(kFarmTutorial);
}

// Its beds can be tapped from the farm's first copy on, and from then the lesson takes the taps. A farm that never
// came keeps its way out.
Task<> FarmingGamePlayTutorialController::HoldOnceTheFarmIsReady() {
  while (!FarmingManager::Instance() || !Farm().farmingData) co_await Delay(kPollMilliseconds);
  holdPanel->SetActive(true);
}

Task<> FarmingGamePlayTutorialController::OnClickSelectFrmSlot() {
  currentSlot->OnSelectPlantToFarm();
  selectFarmSlotPanel->SetActive(false);
  co_await Delay(kStepMilliseconds);
  // The card's position is read after the pause, so the markers go where the card is by then and
  // not where it was when the bed was tapped.
  const Vec3 firstPlant = Farm().farmPlantSelector->PlantList().GetFirstPlantPosition();
  Place(selectPlantFocus, firstPlant);
  Place(selectPlantFocusBtn, firstPlant);
  selectPlantPanel->SetActive(true);
}

Task<> FarmingGamePlayTutorialController::OnClickSelectPlant() {
  Farm().farmPlantSelector->PlantList().OnSelectFirstPlant();
  selectPlantPanel->SetActive(false);
  co_await Delay(kStepMilliseconds);
  selectFarmBtnPanel->SetActive(true);
}

// The plant that was chosen, whatever its card shows by now. A bed that the planting left empty has nothing to grow.
Task<> FarmingGamePlayTutorialController::OnClickFarmBtn() {
  FarmPlantSelectorController& selector = *Farm().farmPlantSelector;
  // Read before the selector is told to close, so the planting does not depend on what closing
  // does to the choice.
  const auto plant = selector.ChosenPlant();
  selector.OnClickClose();
  // Planting starts here and is awaited below, so it runs alongside the step's pause. The progress
  // panel comes up after the longer of the two.
  const Task<> planting = currentSlot->OnPlantingAsTutorial(plant);
  selectFarmBtnPanel->SetActive(false);
  co_await Delay(kStepMilliseconds);
  co_await planting;
  // This test has to stay ahead of Pause: End does not touch the time scale, so ending after it
  // would leave the farm standing still.
  if (!IsGrowing()) co_return End();
  progressPanel->SetActive(true);
  Pause();
}

// The wait runs on real time; a zombie that is gone by then skips its step.
Task<> FarmingGamePlayTutorialController::OnClickProgressPanel() {
  progressPanel->SetActive(false);
  // Time has to run again before the zombie is released, or anything in it that moves by game time
  // would stand still for the whole wait.
  Resume();
  Farm().ReleaseEnemyIntoTutorialSlot(currentSlot);
  co_await Delay(kZombieWaitMilliseconds);
  const auto zombie = LiveZombie();
  // Goes on as if the zombie panel had been tapped. That panel is not showing and time is already
  // running, so the call only puts up the block panel and starts the wait for the harvest.
  if (!zombie) co_return OnClickZombiePanel();
  // The markers are placed once and do not follow the zombie; the pause below keeps game time from
  // carrying it away from under them.
  Place(zombieFocus, zombie->Position() + kAboveZombie);
  Place(zombieFocusBtn, zombie->Position() + kAboveZombie);
  zombiePanel->SetActive(true);
  Pause();
}

void FarmingGamePlayTutorialController::OnClickZombiePanel() {
  Resume();
  zombiePanel->SetActive(false);
  harvestBlockPanel->SetActive(true);
  StartRoutine(WaitForHarvest());
}

bool FarmingGamePlayTutorialController::IsGrowing() const {
  constexpr std::string_view kFarming = "farming";
  // A bed without a state counts as not growing. After the planting that ends the lesson, and in
  // WaitForHarvest it ends the wait.
  return currentSlot && currentSlot->CurrentState() && currentSlot->CurrentState()->Name() == kFarming;
}

Routine FarmingGamePlayTutorialController::WaitForHarvest() {
  while (IsGrowing()) co_await NextFrame();
  Place(harvestFocus, currentSlot->Position());
  Place(harvestFocusBtn, currentSlot->Position());
  // The block panel stays up for as long as the bed grows and gives way to the harvest step in the
  // same frame.
  harvestBlockPanel->SetActive(false);
  harvestPanel->SetActive(true);
}

// The harvest's panels are the player's to tap.
void FarmingGamePlayTutorialController::OnClickHarvest() {
  harvestPanel->SetActive(false);
  holdPanel->SetActive(false);
  // The harvest may call back after this component is gone, so the callback holds a reference and
  // tests it instead of using a bare pointer.
  currentSlot->OnHarvestAsTutorial([self = Ref(this)] {
    if (self) self->ShowSpinPanelLater();
  });
}

Task<> FarmingGamePlayTutorialController::ShowSpinPanelLater() {
  co_await Delay(kStepMilliseconds);
  spinPanel->SetActive(true);
}

void FarmingGamePlayTutorialController::OnClickSpinPanel() {
  spinPanel->SetActive(false);
  // The wheel's button is optional; without one the lesson simply closes.
  if (const auto& spin = Farm().spinBtn) spin->SpawnSpinPanel();
  SetActive(false);
}

// Nothing to show: the tutorial counts as done, and the farm is the player's.
void FarmingGamePlayTutorialController::End() {
  // Begin comes here before it has saved the tutorial, a failed planting after, hence the
  // question.
  if (!Data().HasCompleteTutorial(kFarmTutorial)) Data().CompleteTutorial(kFarmTutorial);
  SetActive(false);
}

}  // namespace qm
