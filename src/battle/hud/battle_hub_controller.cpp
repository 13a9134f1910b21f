/*
 * Links the plant boxes to events that concern the whole battle. A roster fills the boxes from the
 * front, and a healing message is then turned into calls on the living plants, collected afresh
 * from the boxes for that message. The cancel methods withdraw the boxes as targets, and a
 * selected item hears of a cancelled skill over the bus. A box that has no plant yet counts as not
 * living, so a heal that comes before EnablePlantBox reaches nobody.
 */
#include "battle/hud/battle_hub_controller.h"

#include "battle/plants/plant_controller.h"
#include "battle/roster/plants_list.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kSlideInDelayMs = 1000;

float PercentHp(const Ref<PlantController>& plant) { return plant->GetPlantData()->stats.PercentHp(); }

}  // namespace

QM_COMPONENT(BattleHubController);

void BattleHubController::Describe(Schema<BattleHubController>& schema) {
  schema.Field("plantBoxes", &BattleHubController::plantBoxes)
      .Handler("OnClickDisableAllRevivalBtn", &BattleHubController::OnClickDisableAllRevivalBtn);
}

void BattleHubController::OnCreate() {
  Bus().AddSubcriber(ObserverMessageType::OnUseSkill_HealSingle, this);
  Bus().AddSubcriber(ObserverMessageType::OnUseSkill_HealAll, this);
  SlideIn();
}

Task<> BattleHubController::SlideIn() {
  co_await Delay(kSlideInDelayMs);
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play("on");
}

void BattleHubController::EnablePlantBox(const PlantsList& plantsList) {
  // With four boxes and a roster of three, indices 0 to 2 are shown and bound, and 3 is hidden. A
  // plant past the last box gets none, and so no healing from here.
  for (int i = 0; i < std::ssize(plantBoxes); ++i) {
    const bool needed = i < plantsList.GetExistPlantNumber();
    plantBoxes[i]->SetActive(needed);
    if (needed) plantBoxes[i]->SetupData(plantsList.GetPlantInList(i));
  }
  isSetupPlantDataDone = true;
}

void BattleHubController::Handle(const Message& message) {
  const std::vector<Ref<PlantController>> plants = LivePlants();
  if (message.type == ObserverMessageType::OnUseSkill_HealAll) {
    for (const Ref<PlantController>& plant : plants) plant->OnHealingWithPercent(message.Get<float>(1));
  } else if (message.type == ObserverMessageType::OnUseSkill_HealSingle && !plants.empty()) {
    // The lowest share of health wins, not the lowest amount, and a tie goes to the earlier box:
    // of 40, 25 and 25 percent the second is healed. The check for an empty list matters, as min
    // has no result for an empty range.
    std::ranges::min(plants, {}, PercentHp)->OnHealingWithPercent(message.Get<float>(1));
  }
}

std::vector<Ref<PlantController>> BattleHubController::LivePlants() const {
  std::vector<Ref<PlantController>> plants;
  for (const Ref<PlantBoxController>& box : plantBoxes) {
    if (box->HasLivePlant()) plants.push_back(box->GetPlant());
  }
  return plants;
}

void BattleHubController::CancelUseItem() {
  for (const Ref<PlantBoxController>& box : plantBoxes) {
    box->RemoveEvent();
    box->DisableBlur();
  }
}

void BattleHubController::CancelUseSkill() {
  // The boxes stop being targets, so an item that waits for one is put back.
  Bus().SendMessage(ObserverMessageType::OnCancelItem);
  for (const Ref<PlantBoxController>& box : plantBoxes) box->CancelSkill();
}

bool BattleHubController::CanUseRevivalItem() const {
  // HasLivePlant is false both for a dead plant and for no plant, so the pointer is tested too;
  // otherwise an unbound box would count as a death.
  return std::ranges::any_of(
      plantBoxes, [](const Ref<PlantBoxController>& box) { return box->GetPlant() && !box->HasLivePlant(); });
}

void BattleHubController::ClarityAllPlantBox() {
  for (const Ref<PlantBoxController>& box : plantBoxes) box->Clarity();
}

void BattleHubController::OnClickDisableAllRevivalBtn() {
  for (const Ref<PlantBoxController>& box : plantBoxes) box->SetRevivalBtnActive(false);
}

}  // namespace qm
