/*
 * Fills a recycling list with the plants offered for a lineup. ListPlants stores the plants at
 * once and waits before Refill binds the cells; if the list is hidden by then, `refillDue` leaves
 * the work to OnEnable. Scrollto remembers its id, so a jump asked for during the wait is made
 * again when the cells are bound.
 */
#include "menu/lineup/plant_card_list_controller.h"

#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "menu/lineup/plant_card_in_lobby.h"
#include "menu/plants/plant_lists.h"
#include "menu/shell/mng_menu.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

constexpr int kRefillMilliseconds = 220;
constexpr float kJumpSpeed = 200000;

}  // namespace

QM_COMPONENT(PlantCardListController);

void PlantCardListController::Describe(Schema<PlantCardListController>& schema) {
  schema.Field("plantUITemplate", &PlantCardListController::plantUITemplate)
      .Field("scrollRect", &PlantCardListController::scrollRect);
}

void PlantCardListController::OnEnable() {
  if (refillDue) Refill();
}

void PlantCardListController::ShowPlantCardList(std::shared_ptr<StrategicData> lineup) {
  InitList(std::move(lineup));
  SetActive(true);
}

void PlantCardListController::InitList(std::shared_ptr<StrategicData> lineup) {
  strategicData = std::move(lineup);
  UpdatePlantList();
}

void PlantCardListController::UpdatePlantList() { ListPlants(Database().GetPlantNotFarm()); }

Task<> PlantCardListController::ListPlants(RecordList<PlantData> plants) {
  PlantDatas = std::move(plants);
  scrollRect->totalCount = static_cast<int>(PlantDatas.size());
  // Clearing comes before the wait: an id from an earlier listing is dropped, while one that is
  // sought during the 220 ms is still there for Refill.
  soughtId.clear();
  co_await Delay(kRefillMilliseconds);
  Refill();
}

void PlantCardListController::Refill() {
  // The flag is set anew on each call, so a refill that goes through also clears the debt and the
  // next OnEnable does not repeat it.
  refillDue = !IsActive();
  if (refillDue) return;
  scrollRect->Bind<Node>(plantUITemplate, PlantDatas.size(),
                         [this](Node& cell, int index) { OnUpdateItemInfo(cell, index); });
  if (!soughtId.empty()) Scrollto(soughtId);
}

void PlantCardListController::OnUpdateItemInfo(Node& cell, int index) {
  const auto card = cell.Get<PlantCardInLobby>();
  // The plants are replaced before the cells are bound again, so an old cell may ask for a row
  // that is gone: after a change from ten plants to six, index 8 is skipped.
  if (!card || index >= std::ssize(PlantDatas)) return;
  card->Init(PlantDatas[index], {}, {});
  if (strategicData) card->CheckPlantInStrategic(strategicData);
  // The action keeps the list and the row, not the plant, so a tap opens the details on the plants
  // listed at that moment.
  card->SetOnClickInforAction([list = Ref(this), index] { Menu().ShowPlantDetail(list->PlantDatas, index); });
}

void PlantCardListController::Scrollto(std::string_view id) {
  // A scroll may be asked for before any listing, and the plants are then fetched here to find the
  // row.
  if (PlantDatas.empty()) PlantDatas = Database().GetPlantNotFarm();
  soughtId = id;
  if (const auto row = std::ranges::find(PlantDatas, soughtId, &PlantData::id); row != PlantDatas.end()) {
    scrollRect->SrollToCell(static_cast<int>(row - PlantDatas.begin()), kJumpSpeed);
  }
}

Ref<PlantCardInLobby> PlantCardListController::GetPlantWithId(std::string_view id) {
  return SeekCard(*scrollRect, PlantDatas, [&](const PlantData& plant) { return plant.id == id; })
      .As<PlantCardInLobby>();
}

}  // namespace qm
