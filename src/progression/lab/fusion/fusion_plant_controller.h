#pragma once

#include "cards/plant_ui.h"
#include "progression/lab/fusion/fusion_family.h"
#include "progression/storage/claim_plant_detail_panel_controller.h"

// The plant tab of the fusion room: the fusion family for plants, with a tutorial mode in which the first fusion is
// free, a class picture on the result, and the plant's full detail after it.
namespace qm {

/// The plant card, as the fusion family's cards take theirs.
class FusionPlantCardBase : public PlantUI {
 public:
  static void Describe(Schema<FusionPlantCardBase>& schema) { schema.Base<PlantUI>(); }

  virtual void InitCard(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeselect) {
    PlantUI::Init(std::move(plant), std::move(onSelect), std::move(onDeselect));
  }
};

struct PlantFusion {
  using Record = PlantData;
  using CardBase = FusionPlantCardBase;
  using Answer = FusionPlantData;
  using Detail = ClaimPlantDetailPanelController;
  static constexpr std::string_view kDetailField = "plantDetail";
  static constexpr ObserverMessageType kAdd = ObserverMessageType::Add_Fusion_Plant;
  static constexpr ObserverMessageType kRemove = ObserverMessageType::Remove_Fusion_Plant;
  static constexpr const Endpoint& kPath = Subdirectory::FusionPlant;
  static constexpr std::string_view kSource = "fusionPlant";

  static std::string_view Id(const PlantData& plant) { return plant.id; }
  static int Rarity(const PlantData& plant) { return plant.rarity; }
  static RecordList<PlantData> Offered() { return Database().GetPlantArrayCanFusion(); }
  static const RecordList<PlantData>& Cached() { return *Database().heros; }
  static Task<> Reload() { co_await Database().GetHeroAsync(); }
  static int Gold(const FusionConditionsData& table, int rarity) { return table.GetGoldToFusionPlant(rarity); }
  static int Rate(const FusionConditionsData& table, int rarity) { return table.GetSuccessRateToFusionPlant(rarity); }
  static const std::shared_ptr<PlantData>& Made(const FusionPlantData& answer) { return answer.hero; }
  static void InitDetail(ClaimPlantDetailPanelController& panel, const std::shared_ptr<PlantData>& plant) {
    panel.InitPanel(plant);
  }
};

/// A plant card of the fusion: in the list, in a slot and on the result. It shows no revival, only the health.
class FusionPlantCardController : public FusionCard<PlantFusion> {
 public:
  static void Describe(Schema<FusionPlantCardController>& schema) { schema.Base<FusionCard<PlantFusion>>(); }

  /// However the card is filled, it is filled as a fusion card.
  void Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeSelect) override {
    InitCard(std::move(plant), std::move(onSelect), std::move(onDeSelect));
  }
  void UpdateRevivalStatus(const PlantData& /*plant*/) override { RefillHealBar(); }

  bool CanAddPlant() { return CanAdd(); }
  void RemoveFusionPlant() { RemoveFusion(); }

  Ref<FusionBench<PlantFusion>>& fusionPlantController = bench;
};

class FusionPlantSlotController : public FusionSlot<PlantFusion> {
 public:
  static void Describe(Schema<FusionPlantSlotController>& schema) { schema.Base<FusionSlot<PlantFusion>>(); }

  void AddPlant(const std::shared_ptr<PlantData>& plant) { Add(plant); }
  void RemovePlant() { Remove(); }
  bool CanAddPlant() const { return CanAdd(); }
  std::string GetPlantId() const { return GetId(); }

  Ref<FusionCard<PlantFusion>>& plantCard = card;
};
using FusionPlantResultPanelController = FusionResult<PlantFusion>;

/// The plants that may be fused; the fusion lesson finds its plants here.
class FusionPlantListController : public FusionList<PlantFusion> {
 public:
  static void Describe(Schema<FusionPlantListController>& schema) { schema.Base<FusionList<PlantFusion>>(); }

  void UpdatePlantList() { UpdateList(); }
  void DeselectAllPlantCard() { DeselectAllCard(); }
  void ScrollToPlant(const std::string& id) { ScrollTo(id); }
  /// Scrolls to the plant, and gives its card if that exists already.
  Ref<FusionPlantCardController> GetPlant(const std::string& id) {
    return Ref<FusionPlantCardController>::Cast(CardOf(id).Get());
  }

  Ref<FusionBench<PlantFusion>>& fusionPlantController = bench;
  RecordList<PlantData>& PlantDatas = records;
};

/// The tab. While the fusion lesson runs (`isTut`) the fusion costs nothing and is sent without the table; the rating
/// panel follows that fusion's reload.
class FusionPlantController : public FusionBench<PlantFusion> {
 public:
  static void Describe(Schema<FusionPlantController>& schema) {
    schema.Base<FusionBench<PlantFusion>>().Field("clasImg", &FusionPlantController::clasImg);
  }

  bool CanAddPlant() const { return CanAdd(); }
  void AddPlant(const std::shared_ptr<PlantData>& plant) { Add(plant); }
  bool HasExistPlantId(std::string_view id) const { return HasExistId(id); }
  Task<> UpdatePlantList() { return UpdateMaterialList(); }
  void SetTut(bool value) { isTut = value; }
  bool IsTut() const { return isTut; }

  Ref<FusionList<PlantFusion>>& fusionPlantList = fusionList;
  int& plantQuantity = quantity;

 private:
  bool IsTutorial() const override { return isTut; }
  void OnTutorialFusionDone() override {
    isTut = false;
    Menu().ShowRatePanel();
  }

  bool isTut = false;
};

}  // namespace qm
