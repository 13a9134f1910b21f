/*
 * Gives the match one point of contact for a side, passing plant calls to the plant factory and
 * enemy calls to the enemy factory. What it adds itself is the kill count, the mean health shown
 * on the name bar, and the delayed hand-over of the plants to the boxes. While enabled it listens
 * for health messages and redraws the bar on each. Both factories are used unchecked, so they must
 * be set before any call that reaches them; the HUD, brain item and background parts are optional,
 * and calls for an absent one do nothing.
 */
#include "arena/match/pvp_player_controller.h"

#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/hud/pvp_battle_hub_controller.h"
#include "arena/match/hud/pvp_infor_ingame_ui.h"
#include "arena/match/pvp_enemy_factory.h"
#include "arena/match/pvp_plant_factory.h"
#include "battle/plants/plant_controller.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

/// Before the boxes take the plants.
constexpr double kBoxesSeconds = 0.5;

}  // namespace

QM_COMPONENT(PvpPlayerController);

void PvpPlayerController::Describe(Schema<PvpPlayerController>& schema) {
  using Self = PvpPlayerController;
  schema.Field("playerID", &Self::playerID)
      .Field("pvpPlantFactory", &Self::pvpPlantFactory)
      .Field("pvpEnemyFactory", &Self::pvpEnemyFactory)
      .Field("battleHub", &Self::battleHub)
      .Field("playerInforUi", &Self::playerInforUi)
      .Field("brainItem", &Self::brainItem)
      .Field("bg", &Self::bg)
      .Field("bgSprites", &Self::bgSprites)
      .Field("blurBg", &Self::blurBg)
      .Field("laneMin", &Self::laneMin)
      .Field("laneMax", &Self::laneMax);
}

void PvpPlayerController::OnEnable() { Bus().AddSubcriber(ObserverMessageType::OnChangeHealPlantIngame, this); }

// Must mirror OnEnable with the same message type, or a disabled side would stay subscribed.
void PvpPlayerController::OnDisable() { Bus().RemoveSubcriber(ObserverMessageType::OnChangeHealPlantIngame, this); }

void PvpPlayerController::Handle(const Message& message) {
  if (message.type != ObserverMessageType::OnChangeHealPlantIngame || !playerInforUi) return;
  // The message is only a trigger: nothing but its type is read, and the share is worked out anew
  // from this side's plants. The clamp keeps the bar within 0 to 100.
  playerInforUi->UpdatePlayerHeal(std::clamp(GetHealOfAllPlant(), 0.f, 100.f));
}

Routine PvpPlayerController::EnableBoxes() {
  co_await Seconds(kBoxesSeconds);
  // The list is fetched after the wait, so plants spawned during that half second are in it. The
  // getter returns the factory's own list by reference, not a copy.
  if (battleHub) battleHub->EnablePlantBox(pvpPlantFactory->GetPlantsListObj());
}

void PvpPlayerController::SpawnPlant(const std::vector<std::shared_ptr<PlantData>>& heros) {
  pvpPlantFactory->SpawnPlant(heros);
}

void PvpPlayerController::SpawnEnemy(int id) { pvpEnemyFactory->SpawnEnemy(id, /*setOverrideMaterial=*/false); }

void PvpPlayerController::ThrowEnemy(int id) { pvpEnemyFactory->ThrowEnemy(id); }

void PvpPlayerController::RemoveEnemyFromEnemiesList(const Ref<EnemyController>& enemy) {
  // Counted before the removal and whether or not the enemy is still listed, so call this once for
  // each enemy that leaves.
  ++killedEnemyNum;
  pvpEnemyFactory->RemoveEnemyFromEnemiesList(enemy);
}

float PvpPlayerController::GetHealOfAllPlant() const {
  const std::vector<Ref<PlantController>> plants = GetPlantsList();
  // Also keeps the division below from dividing by zero.
  if (plants.empty()) return 0;
  float sum = 0;
  // The divisor is the number of plants, not their total health, so a sturdy plant weighs no more
  // than a frail one: shares of 100, 50 and 0 give 150 / 3 = 50.
  for (const Ref<PlantController>& plant : plants) sum += plant->GetPlantData()->stats.PercentHp();
  return sum / static_cast<float>(plants.size());
}

bool PvpPlayerController::HasKilledAllPlant() const { return pvpPlantFactory->HasKilledAllPlant(); }

int PvpPlayerController::GetExistPlantNumber() const {
  return pvpPlantFactory->GetPlantsListObj().GetExistPlantNumber();
}

Ref<PlantController> PvpPlayerController::GetLeastHealPlant() const {
  return pvpPlantFactory->GetPlantsListObj().GetLeastHealPlant();
}

Ref<PlantController> PvpPlayerController::GetNearestPlant(Vec3 position, bool isUpperEnemy) const {
  return pvpPlantFactory->GetPlantsListObj().GetNearestPlant(position, isUpperEnemy);
}

Ref<PlantController> PvpPlayerController::GetFurthestPlant(Vec3 position, bool isUpperEnemy) const {
  return pvpPlantFactory->GetPlantsListObj().GetFurthestPlant(position, isUpperEnemy);
}

// The vector is returned by value: erasing or sorting in it leaves the factory's list as it was,
// though its Refs still name the same plants.
std::vector<Ref<PlantController>> PvpPlayerController::GetPlantsList() const { return pvpPlantFactory->GetPlants(); }

std::vector<Ref<EnemyController>> PvpPlayerController::GetEnemyList() const { return pvpEnemyFactory->GetEnemyList(); }

std::vector<Ref<EnemyController>> PvpPlayerController::GetBrainEnemiesList() const {
  return pvpEnemyFactory->GetBrainEnemiesList();
}

void PvpPlayerController::ClearBrainEnemiesList() { pvpEnemyFactory->ClearBrainEnemiesList(); }

Ref<EnemyController> PvpPlayerController::GetEnemyNearestToPlant(const PlantController& plant) const {
  return pvpEnemyFactory->GetEnemyNearestToPlant(plant);
}

std::vector<Ref<EnemyController>> PvpPlayerController::GetNearEnemies(Vec2 position, float distance) const {
  return pvpEnemyFactory->GetNearEnemies(position, distance);
}

void PvpPlayerController::SpawnDropBrain(Vec3 position) {
  if (brainItem) brainItem->SpawnDropBrain(playerID, position);
}

void PvpPlayerController::InitpPlayerData(const std::string& playerName, const std::string& avatar) {
  if (playerInforUi) playerInforUi->InitData(playerName, avatar);
}

void PvpPlayerController::SetupBackground(int id) {
  // Ids count from 0: with three sprites, 0 to 2 are accepted, while -1 or 3 keeps the current
  // picture. The signed size lets a negative id be compared without conversion to unsigned.
  if (bg && id >= 0 && id < std::ssize(bgSprites)) bg->SetPicture(bgSprites[id]);
}

void PvpPlayerController::SetActiveBlur(bool status) {
  if (blurBg) blurBg->SetActive(status);
}

}  // namespace qm
