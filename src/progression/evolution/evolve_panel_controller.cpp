/*
 * Shows a plant beside its next form, with the cost and the chance, and evolves it on a tap. Open
 * draws the current plant, waits for the condition and fills in the rest; on the way
 * InitConditionUI collects the materials in spentCrystalList, the list that EvolutionAsync later
 * hands over to be booked. The answer's plant goes to the database and then to the listeners,
 * while the result card shows the plant already held by the panel.
 */
#include "progression/evolution/evolve_panel_controller.h"

#include "cards/plant_ui.h"
#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/plant_stats_ui.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/evolution/evolve_rules.h"
#include "ui/buttons.h"

namespace qm {
namespace {

// The highest star count that may still evolve: 4 passes and 5 is refused.
constexpr int kMostStarsToEvolve = 4;

}  // namespace

QM_COMPONENT(EvolvePanelController);

void EvolvePanelController::Describe(Schema<EvolvePanelController>& schema) {
  using Self = EvolvePanelController;
  schema.Base<EvolvePanelBase>().Field("currentPlantCard", &Self::currentPlantCard);
  schema.Field("nextPlantCard", &Self::nextPlantCard).Field("successCard", &Self::successCard);
  schema.Field("currentStats", &Self::currentStats).Field("nextStats", &Self::nextStats);
  schema.Field("holyTxt", &Self::holyTxt).Field("holyImg", &Self::holyImg);
}

void EvolvePanelController::InitData(std::shared_ptr<PlantData> plant) { Open(std::move(plant)); }

Task<> EvolvePanelController::Open(std::shared_ptr<PlantData> plant) {
  isEvolving = false;
  // InitConditionUI only appends to this list, so entries left from an earlier opening would be
  // booked a second time.
  spentCrystalList.clear();
  currentPlantData = std::move(plant);
  currentPlantCard->Init(currentPlantData, {}, {});
  currentStats->InitBaseData(*currentPlantData);

  ShowCover(true);
  const auto condition = co_await GetEvolCondition(currentPlantData->id);
  // Null also stands for a condition without its plant, so the plant can be used below without
  // another test. The cover stays up on this way out.
  if (!condition) {
    Log::Debug("Init evol fail!!!");
    co_return;
  }
  ShowCover(false);
  nextPlantData = condition->hero;
  // The name is carried over from the current plant and the level set to 1 before drawing, because
  // the card and the stats both read this record, as does the success card later.
  nextPlantData->name = currentPlantData->name;
  nextPlantData->level = 1;
  nextPlantCard->Init(nextPlantData, {}, {});
  nextPlantCard->SetActive(true);
  nextStats->InitBaseData(*nextPlantData);
  co_await InitConditionUI(condition);
}

Task<std::shared_ptr<EvolveConditionData>> EvolvePanelController::GetEvolCondition(std::string plantId) {
  return GetCondition(Subdirectory::Evolution / plantId / "condition", &EvolveConditionData::hero);
}

Task<> EvolvePanelController::InitConditionUI(std::shared_ptr<EvolveConditionData> condition) {
  gold = condition->gold;
  ShowSuccessRate(condition->rate);
  bool enough = ShowGold(gold);
  // The condition gives its materials as three counts that share one colour; the table pairs each
  // count with its type and its row.
  const std::array<std::tuple<std::string_view, int, Ref<Image>, Ref<Text>>, 3> materials{{
      {"crystal", condition->crystal, crystalImg, crystalTxt},
      {"shard", condition->shard, shardImg, shardTxt},
      {"holy", condition->holy, holyImg, holyTxt},
  }};
  for (const auto& [type, needed, image, text] : materials) {
    // A material that is not needed is neither looked up nor booked, and its row is left as it
    // was.
    if (needed <= 0) continue;
    const auto held = co_await Database().GetCrystal(std::string(type), condition->color);
    // One entry serves both the row and the booking, so what is shown as the cost is what is later
    // taken off.
    const auto entry = std::make_shared<CrystalData>(
        CrystalData{.type = std::string(type), .quantity = needed, .color = condition->color});
    spentCrystalList.push_back(entry);
    enough &= ShowMaterial(*image, *text, *entry, held->quantity);
  }
  evolBtn->SetInteractable(enough);
}

void EvolvePanelController::OnClickEvolve() {
  // The next plant is null until a condition has arrived, so an early tap does nothing.
  if (!clickTimeStamp.Accept() || isEvolving || !nextPlantData) return;
  // A bound plant is refused whatever its stars.
  if (currentPlantData->isNFT || currentPlantData->star > kMostStarsToEvolve) {
    return Ui().ShowError("er_evol_plant_dapp");
  }
  // Unlike the pet and orb panels, this one closes when the gems fall short as well. The Ref
  // covers the case that the panel is gone by the time the action runs.
  PayThenEvolve(gold, {.tooltipKey = "common_no_gold", .closes = true}, [self = Ref(this)] {
    if (self) self->EvolutionAsync();
  });
}

Task<> EvolvePanelController::EvolutionAsync() {
  if (!nextPlantData) co_return;
  co_await RequestEvolution(Subdirectory::Evolution / currentPlantData->id, gold, spentCrystalList, "evolution",
                            [](const std::string& text) -> std::optional<bool> {
                              const auto answer = ReadAnswer<PlantData>(text);
                              // Unreadable, or refused without data: nothing is booked and no
                              // effect plays.
                              if (!answer || (answer->Refused() && !answer->data)) return std::nullopt;
                              const auto& plant = answer->data;
                              // A missing plant or an empty id means a lost roll, which still
                              // costs the gold and the materials.
                              if (!plant || plant->id.empty()) return false;
                              // Stored first, so that the listeners of the signal and of the
                              // message find the new plant in the database.
                              Database().UpdatePlant(plant);
                              onSucceessfullyEvolvePlant.Emit(plant);
                              Bus().SendMessage(ObserverMessageType::OnChangePlantDataMenu, {plant->id, plant});
                              return true;
                            });
}

void EvolvePanelController::OnEvolSuccessFx() {
  successCard->Init(nextPlantData, {}, {});
  PlayResult(true, successCard->GetNode());
}

void EvolvePanelController::OnEvolFailFx() {
  // A lost roll leaves the plant as it was, so the card shows the current one.
  successCard->Init(currentPlantData, {}, {});
  PlayResult(false, successCard->GetNode());
}

}  // namespace qm
