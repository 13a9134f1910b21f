#include "progression/lab/fusion/fusion_plant_controller.h"

#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "menu/shell/menu_screens.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/lab/fusion/fusion_plant_cards.h"
#include "progression/lab/fusion/fusion_plant_list_controller.h"
#include "progression/lab/fusion/fusion_plant_result_panel_controller.h"
#include "progression/lab/fusion/fusion_room.h"
#include "ui/distribute_image.h"

namespace qm {
namespace {

constexpr std::string_view kSource = "fusionPlant";
constexpr std::string_view kUnknownTarget = "???????";

}  // namespace

QM_COMPONENT(FusionPlantController);

void FusionPlantController::Describe(Schema<FusionPlantController>& schema) {
  using Self = FusionPlantController;
  schema.Field("fusionRoom", &Self::fusionRoom)
      .Field("fusionSlots", &Self::fusionSlots)
      .Field("fusionPlantList", &Self::fusionPlantList)
      .Field("fusionBtn", &Self::fusionBtn)
      .Field("fusionFxPanel", &Self::fusionFxPanel)
      .Field("resultCard", &Self::resultCard)
      .Field("successRateTxt", &Self::successRateTxt)
      .Field("preDescriptionTxt", &Self::preDescriptionTxt)
      .Field("costTxt", &Self::costTxt)
      .Field("guidePanel", &Self::guidePanel)
      .Field("resultRarityTxt", &Self::resultRarityTxt)
      .Field("bgImg", &Self::bgImg)
      .Field("topImg", &Self::topImg)
      .Field("clasImg", &Self::clasImg);
  schema.Handler("OnClickFusion", &Self::OnClickFusion).Handler("OnClickGuide", &Self::OnClickGuide);
}

// Life
// ----------------------------------------------------------------------------------------------------------------

void FusionPlantController::OnCreate() {
  if (!fusionRoom) fusionRoom = GetNode().GetInParents<FusionRoom>();
  Bus().AddSubcriber(ObserverMessageType::Add_Fusion_Plant, this);
  Bus().AddSubcriber(ObserverMessageType::Remove_Fusion_Plant, this);
}

void FusionPlantController::OnDestroy() {
  Bus().RemoveSubcriber(ObserverMessageType::Add_Fusion_Plant, this);
  Bus().RemoveSubcriber(ObserverMessageType::Remove_Fusion_Plant, this);
}

void FusionPlantController::OnEnable() {
  ClearFusionMaterialCard();
  fusionPlantList->DeselectAllPlantCard();
}

void FusionPlantController::Handle(const Message& message) {
  if (message.type == ObserverMessageType::Remove_Fusion_Plant) {
    const auto* id = message.Find<std::string>(0);
    if (!id || id->empty()) return;
    for (const auto& slot : fusionSlots) {
      if (!slot->CanAddPlant() && slot->GetPlantId() == *id) RemoveCardAtSlot(*slot);
    }
  } else if (message.type == ObserverMessageType::Add_Fusion_Plant) {
    if (const auto* plant = message.Find<std::shared_ptr<PlantData>>(0); plant && *plant) AddPlant(*plant);
  }
}

// Slots
// ----------------------------------------------------------------------------------------------------------------

bool FusionPlantController::CanAddPlant() const {
  return std::ranges::any_of(fusionSlots, [](const auto& slot) { return slot->CanAddPlant(); });
}

bool FusionPlantController::HasExistPlantId(std::string_view plantId) const {
  return std::ranges::any_of(fusionSlots,
                             [&](const auto& slot) { return !slot->CanAddPlant() && slot->GetPlantId() == plantId; });
}

void FusionPlantController::AddPlant(const std::shared_ptr<PlantData>& plant) {
  const auto slot = std::ranges::find_if(fusionSlots, [](const auto& each) { return each->CanAddPlant(); });
  if (slot == fusionSlots.end()) return;
  ++plantQuantity;
  (*slot)->AddPlant(plant);
  price = GetCost(plant->rarity);
  successRateTxt->SetActive(true);
  preDescriptionTxt->SetActive(false);
  ShowPreview(plant->rarity);
}

void FusionPlantController::RemoveCardAtSlot(FusionPlantSlotController& slot) {
  --plantQuantity;
  slot.RemovePlant();
  const int rarity = GetRarityBase();
  price = rarity != 0 ? GetCost(rarity) : 0;
  successRateTxt->SetActive(plantQuantity > 0);
  preDescriptionTxt->SetActive(plantQuantity <= 0);
  ShowPreview(rarity);
  fusionPlantList->OnCheckRarity();
}

void FusionPlantController::OnClickRemoveCard(FusionPlantSlotController& slot) {
  Bus().SendMessage(ObserverMessageType::Remove_Fusion_Plant, {slot.GetPlantId()});
}

void FusionPlantController::ClearFusionMaterialCard() {
  for (const auto& slot : fusionSlots) slot->DeselectCard();
  resultCard->SetActive(false);
}

// Preview
// ----------------------------------------------------------------------------------------------------------------

void FusionPlantController::ShowPreview(int rarity) {
  UpdateCost(price);
  UpdateSuccessRateText(rarity);
  UpdateTargetRarity(rarity);
  UpdateFusionBtnStatus();
}

int FusionPlantController::GetRarityBase() const {
  for (const auto& slot : fusionSlots) {
    if (const int rarity = slot->GetRarity(); rarity != 0) return rarity;
  }
  return 0;
}

int FusionPlantController::GetCost(int rarity) {
  if (isTut) return 0;
  if (const auto& table = fusionRoom->ConditionData()) return table->GetGoldToFusionPlant(rarity + 1);
  fusionRoom->GetConditionData();
  return kUnknownFusionGold;
}

int FusionPlantController::GetSuccessRate(int rarity) {
  if (const auto& table = fusionRoom->ConditionData()) return table->GetSuccessRateToFusionPlant(rarity + 1);
  fusionRoom->GetConditionData();
  return 0;
}

void FusionPlantController::UpdateCost(int value) { costTxt->SetText(FormatN0(value)); }

void FusionPlantController::UpdateSuccessRateText(int rarity) {
  successRateTxt->SetText(SuccessRateLine(rarity == 0 ? 0 : GetSuccessRate(rarity)));
}

void FusionPlantController::UpdateTargetRarity(int rarity) {
  if (rarity == 0) {
    resultRarityTxt->SetText(std::string(kUnknownTarget));
    resultCard->SetActive(false);
    return;
  }
  if (resultCard->IsActive()) return;
  resultCard->SetActive(true);
  const int target = rarity + 1;
  for (const auto& image : {bgImg, topImg, clasImg}) {
    if (image) image->SetSpriteWithRare(target);
  }
  resultRarityTxt->SetText(TargetRarityName(target));
}

void FusionPlantController::UpdateFusionBtnStatus() { fusionBtn->SetActive(plantQuantity > 2); }

// The fusion
// ----------------------------------------------------------------------------------------------------------------

Task<> FusionPlantController::OnClickFusion() {
  if (!clickStamp.Accept()) co_return;
  const Ref self(this);
  if (!isTut && !fusionRoom->ConditionData()) {
    // The price shown is a placeholder until the table has come.
    if (!co_await fusionRoom->GetConditionData() || !self) co_return;
    price = GetCost(GetRarityBase());
    UpdateCost(price);
    UpdateSuccessRateText(GetRarityBase());
  }
  const int gold = User().Gold();
  if (gold >= price) {
    FusionAsync();
    co_return;
  }
  const int gems = MngMenu::GemsForShortfall(price, gold);
  if (User().gem < gems) {
    Ui().ShowTooltip(Localize("Common", "common_no_gold"));
    Menu().OnClickShop(kShopGold);
    co_return;
  }
  Menu().ShowGemConversionPanel(gold, gems, [self] {
    if (self) self->FusionAsync();
  });
}

Task<> FusionPlantController::FusionAsync() {
  const Ref self(this);
  Audio().PlayFusionStartAudio();
  const FusionRequest request{fusionSlots[0]->GetPlantId(), fusionSlots[1]->GetPlantId(), fusionSlots[2]->GetPlantId()};
  // What the answer books, whatever the tab shows by then.
  const int spent = price;
  const bool tutorial = isTut;
  {
    const LoadingVeil veil;
    co_await Api().PostDataToServer(Subdirectory::FusionPlant, ToJson(request), [&](const std::string& text) {
      // An answer without its record settled nothing that the game could show, and costs nothing.
      const auto data = ReadData<FusionPlantData>(text);
      if (!data) return;
      if (self) {
        fusionData = data;
        rateDue = tutorial;
        ShowFusionResult(data->success, *data);
      }
      if (MngMenu::Instance) Menu().SpentGolds(spent, kSource);
    });
  }
  // After an answer, a refusal, or neither: only an answer has spent anything.
  if (self) ClearFusionMaterialCard();
}

void FusionPlantController::ShowFusionResult(bool success, const FusionPlantData& data) {
  const Ref<Node> panel = Menu().ShowPopup(fusionFxPanel);
  if (!panel) return;
  const Ref self(this);
  panel->Get<FusionPlantResultPanelController>()->InitFxPanel(success, data, [self] {
    if (self) self->ReceiveCrystal();
  });
}

void FusionPlantController::ReceiveCrystal() {
  RecordList<TypeValueData> entries = fusionData ? FusionRefunds(*fusionData) : RecordList<TypeValueData>{};
  if (entries.empty()) {
    UpdatePlantList();
    return;
  }
  const Ref self(this);
  Menu().OnShowReward(std::move(entries), nullptr, [self] {
    if (self) self->UpdatePlantList();
  });
}

Task<> FusionPlantController::UpdatePlantList() {
  const Ref self(this);
  {
    const LoadingVeil veil;
    co_await Database().GetHeroAsync();
    if (!self) co_return;
    fusionPlantList->UpdatePlantList();
  }
  if (std::exchange(rateDue, false)) {
    isTut = false;
    Menu().ShowRatePanel();
  }
}

void FusionPlantController::OnClickGuide() { Menu().ShowPopup(guidePanel); }

}  // namespace qm
