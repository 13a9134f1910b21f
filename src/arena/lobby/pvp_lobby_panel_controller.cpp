/*
 * Narrows the general lineup editor to the plants of one arena mode. InitLobbyPvp keeps the mode
 * and opens the base editor; ShowPlantCardList hands mode and lineup to the plant list, which
 * chooses its plants by the mode's rarity.
 */
#include "arena/lobby/pvp_lobby_panel_controller.h"

#include "arena/lobby/arena_rules.h"
#include "cards/item_card_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(PvpPlantCardListController);
QM_COMPONENT(PvpLobbyPanelController);

void PvpPlantCardListController::Describe(Schema<PvpPlantCardListController>& schema) {
  schema.Base<PlantCardListController>();
}

// Lineup and mode are stored first because UpdatePlantList picks the plants by the stored mode.
void PvpPlantCardListController::ShowPlantCardList(std::shared_ptr<StrategicData> lineup, std::string mode) {
  strategicData = std::move(lineup);
  pvpMode = std::move(mode);
  UpdatePlantList();
  SetActive(true);
}

int PvpPlantCardListController::GetRarity(std::string_view mode) { return ModeRarity(mode); }

// A rarity of 0 is no filter: the list then takes whatever GetPlantNotFarm returns. The rare
// mode's 3 asks for that rarity alone.
void PvpPlantCardListController::UpdatePlantList() {
  const int rarity = GetRarity(pvpMode);
  ListPlants(rarity > 0 ? Database().GetPlantsWithRarity(rarity) : Database().GetPlantNotFarm());
}

void PvpLobbyPanelController::Describe(Schema<PvpLobbyPanelController>& schema) {
  schema.Base<LobbyController>().Field("pvpPlantCardList", &PvpLobbyPanelController::pvpPlantCardList);
}

Task<> PvpLobbyPanelController::InitLobbyPvp(int tabIndex, std::shared_ptr<StrategicData> lineup, std::string mode,
                                             Action onComplete) {
  // Stored before the editor opens, since ShowPlantCardList reads it.
  pvpMode = std::move(mode);
  EmptySlots();
  co_await Open(std::move(lineup), tabIndex, std::move(onComplete));
}

// Plants and items share the panel, so showing one list switches off the other's label and cards.
void PvpLobbyPanelController::ShowPlantCardList() {
  plantLabel->SetActive(true);
  itemLabel->SetActive(false);
  pvpPlantCardList->ShowPlantCardList(strategicData, pvpMode);
  itemCardList->DisableCardList();
}

}  // namespace qm
