/*
 * Shows the database's list of the player's sold plants in a scroll view. The first enabling
 * fetches the list, and later ones keep it in the order that the last sort gave it. Each sort
 * reorders the held list and binds the cards again.
 */
#include "menu/plants/market_plant_tab_controller.h"

#include "cards/plant_cards.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "menu/plants/plant_lists.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(MarketPlantTabController);

void MarketPlantTabController::Describe(Schema<MarketPlantTabController>& schema) {
  schema.Field("plantCard", &MarketPlantTabController::plantCard)
      .Field("scrollRect", &MarketPlantTabController::scrollRect)
      .Handler("RankSort", &MarketPlantTabController::RankSort)
      .Handler("LevelSort", &MarketPlantTabController::LevelSort)
      .Handler("ClassSort", &MarketPlantTabController::ClassSort);
}

void MarketPlantTabController::OnEnable() {
  // The flag is set before the fetch and whatever the fetch returns, so an empty result is not
  // asked for again.
  if (!std::exchange(isMarketInit, true)) InitMarketTab(Database().GetPlantArrayHadSold());
  // Checked at each enabling, so the tooltip comes back whenever an empty tab is opened.
  if (ingamePlantArray.empty()) Ui().ShowTooltip("There are no items for sale on the market");
}

void MarketPlantTabController::InitMarketTab(RecordList<PlantData> plants) {
  ingamePlantArray = std::move(plants);
  RefillCards();
}

void MarketPlantTabController::SortBy(int PlantData::* key) {
  SortPlants(ingamePlantArray, key);
  RefillCards();
}

void MarketPlantTabController::RefillCards() {
  // The callback reads the member list by index, and `at` throws past its end, so a list that has
  // shrunk must be bound again.
  scrollRect->Bind<PlantCardController>(plantCard, ingamePlantArray.size(),
                                        [this](PlantCardController& card, int index) {
                                          card.GetNode().SetScale(kTabCardScale);
                                          card.Init(ingamePlantArray.at(index), {}, {});
                                        });
}

}  // namespace qm
