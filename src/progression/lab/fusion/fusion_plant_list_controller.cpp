/*
 * Fills a recycling scroll list with the plants that the database offers for fusion, and keeps the
 * covers of the cards in step with the slots' rarity. UpdatePlantList takes the plants into
 * PlantDatas; the scroll rect then asks back through three callbacks for cells, which are bound by
 * their index in that list. Selecting or deselecting a card leads to OnCheckRarity, which keeps
 * the rarity in currentRarity for cells that are bound later.
 */
#include "progression/lab/fusion/fusion_plant_list_controller.h"

#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "progression/lab/fusion/fusion_plant_cards.h"
#include "progression/lab/fusion/fusion_plant_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

/// Fast enough to arrive at once.
constexpr float kSeekSpeed = 100000;

}  // namespace

QM_COMPONENT(FusionPlantListController);

void FusionPlantListController::Describe(Schema<FusionPlantListController>& schema) {
  schema.Field("plantUITemplate", &FusionPlantListController::plantUITemplate)
      .Field("content", &FusionPlantListController::content)
      .Field("scrollRect", &FusionPlantListController::scrollRect)
      .Field("fusionPlantController", &FusionPlantListController::fusionPlantController);
}

void FusionPlantListController::OnCreate() {
  if (!fusionPlantController) fusionPlantController = GetNode().GetInParents<FusionPlantController>();
}

void FusionPlantListController::OnEnable() {
  // The callbacks test a Ref, as the scroll rect may hold them longer than this list lives. They
  // are set before UpdatePlantList, whose refill needs them to make and bind cells.
  const Ref self(this);
  scrollRect->OnInstantiate = [self] { return self ? self->OnInstantiate() : nullptr; };
  scrollRect->OnRelease = [self](Node& cell) {
    if (self) self->OnRelease(cell);
  };
  scrollRect->OnUpdateItemInfo = [self](Node& cell, int index) {
    if (self) self->OnUpdateItemInfo(cell, index);
  };
  UpdatePlantList();
}

void FusionPlantListController::OnDisable() {
  // Cleared while OnRelease is still set, so that the cells can go back to the pool.
  scrollRect->ClearCells();
  scrollRect->OnInstantiate = nullptr;
  scrollRect->OnRelease = nullptr;
  scrollRect->OnUpdateItemInfo = nullptr;
}

void FusionPlantListController::InitList(const std::vector<std::string>& /*herosInStrategic*/) { UpdatePlantList(); }

void FusionPlantListController::UpdatePlantList() {
  PlantDatas = Database().GetPlantArrayCanFusion();
  scrollRect->totalCount = static_cast<int>(PlantDatas.size());
  scrollRect->RefillCells(0);
}

Ref<Node> FusionPlantListController::OnInstantiate() {
  const Ref<Node> cell = Pools().SpawnUI(plantUITemplate, content);
  cell->SetScale(1);
  return cell;
}

void FusionPlantListController::OnRelease(Node& cell) { Pools().Despawn(cell); }

void FusionPlantListController::OnUpdateItemInfo(Node& cell, int index) {
  const auto card = cell.Get<FusionPlantCardController>();
  // With 3 plants, indices 0 to 2 are bound and 3 leaves the cell as it is.
  if (!card || index < 0 || index >= std::ssize(PlantDatas)) return;
  const Ref self(this);
  const Action check = [self] {
    if (self) self->OnCheckRarity();
  };
  // Both actions share one check, since either can change the slots' rarity. Init goes first
  // because CheckRarity compares with the card's plant.
  card->Init(PlantDatas[index], check, check);
  card->CheckRarity(currentRarity);
}

template <class Visit>
void FusionPlantListController::ForEachCard(Visit visit) {
  for (const Node& cell : content->Children()) {
    if (const auto card = cell.Get<FusionPlantCardController>()) visit(*card);
  }
}

void FusionPlantListController::OnCheckRarity() {
  // Without a tab the rarity is 0, which uncovers the cards.
  currentRarity = fusionPlantController ? fusionPlantController->GetRarityBase() : 0;
  ForEachCard([&](FusionPlantCardController& card) { card.CheckRarity(currentRarity); });
}

void FusionPlantListController::DeselectAllPlantCard() {
  ForEachCard([](FusionPlantCardController& card) { card.DisableTickCard(); });
}

void FusionPlantListController::ScrollToPlant(const std::string& id) {
  const auto plant = std::ranges::find_if(PlantDatas, [&](const auto& each) { return each->id == id; });
  // The position in PlantDatas is the cell index, so the third plant scrolls to cell 2; an unknown
  // id scrolls nowhere.
  if (plant != PlantDatas.end()) scrollRect->SrollToCell(static_cast<int>(plant - PlantDatas.begin()), kSeekSpeed);
}

Ref<FusionPlantCardController> FusionPlantListController::GetPlant(const std::string& id) {
  ScrollToPlant(id);
  for (const Node& cell : content->Children()) {
    if (const auto card = cell.Get<FusionPlantCardController>(); card && card->Shows(id)) return card;
  }
  return nullptr;
}

}  // namespace qm
