// The overlay that walks from a level's reward of three plants to their fusion: home, the laboratory, the fusion room,
// each of the three plants in turn, and the fusion, which is free for this once.
#include "engine/scene/component_registry.h"
#include "menu/shell/left_menu.h"
#include "menu/shell/mng_menu.h"
#include "progression/lab/fusion/fusion_plant_controller.h"
#include "progression/lab/laboratory_tab.h"
#include "tutorial/framework/game_event.h"
#include "tutorial/overlays/tutorial_overlay.h"
#include "ui/guards.h"

namespace qm {
namespace {

class FusionTutorialPanel final : public TutorialOverlay, public ReceivedPlantsOverlay {
 public:
  static void Describe(Schema<FusionTutorialPanel>& schema) {
    using Self = FusionTutorialPanel;
    schema.Field("backlayer", &Self::backlayer).Field("labTabLayer", &Self::labTabLayer);
    schema.Field("fusionRoomLayer", &Self::fusionRoomLayer).Field("selectPlantLayer", &Self::selectPlantLayer);
    schema.Field("fusionBtnLayer", &Self::fusionBtnLayer).Field("hands", &Self::hands);
    schema.Field("plantMask", &Self::plantMask).Field("plantBtn", &Self::plantBtn);
    schema.Field("labTabMask", &Self::labTabMask).Field("labTabBtn", &Self::labTabBtn);
    schema.Handler("OnClickBack", &Self::OnClickBack).Handler("OnClickLabTab", &Self::OnClickLabTab);
    schema.Handler("OnClickFusionRoom", &Self::OnClickFusionRoom).Handler("OnClickPlant1", &Self::OnClickPlant1);
    schema.Handler("OnClickPlant2", &Self::OnClickPlant2).Handler("OnClickPlant3", &Self::OnClickPlant3);
    schema.Handler("OnClickfusion", &Self::OnClickfusion);
  }

  /// The first three of the plants received are the ones fused.
  void InitData(std::vector<std::string> ids) override { plantIds = std::move(ids); }

 private:
  static constexpr int kStepMs = 500, kHandMs = 420, kCardMs = 350, kTutFlagMs = 220;

  void OnStart() override { ShowBackPanel(); }

  Task<> ShowBackPanel() {
    co_await Delay(kStepMs);
    ShowHand(0);
  }

  void ShowHand(size_t index) const {
    if (index < hands.size() && hands[index]) hands[index]->SetActive(true);
  }

  Task<> OnClickBack() {
    backlayer->SetActive(false);
    Menu().BackPreviousState();
    co_await ShowLabTabPanel();
  }

  Task<> ShowLabTabPanel() {
    co_await Delay(kStepMs);
    PlaceOnTab(*labTabMask, *labTabBtn, &LeftMenu::laboratoryTab);
    labTabLayer->SetActive(true);
    co_await Delay(kStepMs);
    ShowHand(1);
  }

  Task<> OnClickLabTab() {
    labTabLayer->SetActive(false);
    Menu().OnClickLaboratoryTab();
    co_await ShowFusionTutPanel();
  }

  Task<> ShowFusionTutPanel() {
    co_await Delay(kStepMs);
    fusionRoomLayer->SetActive(true);
    co_await Delay(kHandMs);
    ShowHand(2);
  }

  Task<> OnClickFusionRoom() {
    fusionRoomLayer->SetActive(false);
    if (const auto lab = FindFirst<LaboratoryTab>()) lab->OnClickFusionRoom();
    co_await SelectPlant1TutPanel();
  }

  Task<> SelectPlant1TutPanel() {
    co_await Delay(kCardMs);
    // While it is set, the fusion costs nothing.
    if ((FusionPlantTab = FindFirst<FusionPlantController>())) FusionPlantTab->SetTut(true);
    co_await Delay(kTutFlagMs);
    FusionPlantList = FindFirst<FusionPlantListController>();
    if (FusionPlantList && !plantIds.empty()) FusionPlantList->ScrollToPlant(plantIds[0]);
    co_await Delay(kCardMs);
    plantCard1 = CardOf(0);
    co_await Delay(kCardMs);
    co_await ShowPlantLayer(0);
  }

  Task<> OnClickPlant1() {
    if (Select(plantCard1, 0)) co_await SelectPlant2TutPanel();
  }
  Task<> SelectPlant2TutPanel() { co_await ShowNextPlant(1, &FusionTutorialPanel::plantCard2); }

  Task<> OnClickPlant2() {
    if (Select(plantCard2, 1)) co_await SelectPlant3TutPanel();
  }
  Task<> SelectPlant3TutPanel() { co_await ShowNextPlant(2, &FusionTutorialPanel::plantCard3); }

  Task<> OnClickPlant3() {
    if (Select(plantCard3, 2)) co_await FusionBtnTutPanel();
  }

  Task<> FusionBtnTutPanel() {
    co_await Delay(kCardMs);
    fusionBtnLayer->SetActive(true);
    co_await Delay(kHandMs);
    ShowHand(6);
  }

  void OnClickfusion() {
    if (!clickTimeStamp.Accept()) return;
    fusionBtnLayer->SetActive(false);
    if (FusionPlantTab) FusionPlantTab->OnClickFusion();
    OnClickClosePanel();
  }

  void OnClickClosePanel() {
    if (FusionPlantTab) FusionPlantTab->SetTut(false);
    Close();
  }

  /// The list's card of the plant received at `index`, with the cut-out and tap area of its step moved onto it; a
  /// plant that the list does not show leaves them where the template put them.
  Ref<FusionPlantCardController> CardOf(size_t index) {
    if (!FusionPlantList || index >= plantIds.size()) return nullptr;
    const auto card = FusionPlantList->GetPlant(plantIds[index]);
    if (card) {
      FitOver(*plantMask.at(index), card->GetNode());
      FitOver(*plantBtn.at(index), card->GetNode());
    }
    return card;
  }

  Task<> ShowPlantLayer(size_t index) {
    selectPlantLayer.at(index)->SetActive(true);
    co_await Delay(kHandMs);
    ShowHand(kHandOfFirstPlant + index);
  }

  /// Waits, then finds the card of the plant at `index` and keeps it in `card`.
  Task<> ShowNextPlant(size_t index, Ref<FusionPlantCardController> FusionTutorialPanel::* card) {
    co_await Delay(kCardMs);
    this->*card = CardOf(index);
    co_await ShowPlantLayer(index);
  }

  /// Puts the card into the fusion and hides its step, unless the tap came too soon after the last one.
  bool Select(const Ref<FusionPlantCardController>& card, size_t index) {
    if (!clickTimeStamp.Accept()) return false;
    if (card) card->OnClickSelectCard();
    selectPlantLayer.at(index)->SetActive(false);
    return true;
  }

  static constexpr size_t kHandOfFirstPlant = 3;

  Ref<Node> backlayer, labTabLayer, fusionRoomLayer, fusionBtnLayer;
  std::vector<Ref<Node>> selectPlantLayer, hands, plantMask, plantBtn;
  Ref<Node> labTabMask, labTabBtn;
  std::vector<std::string> plantIds;

  Ref<FusionPlantController> FusionPlantTab;
  Ref<FusionPlantListController> FusionPlantList;
  Ref<FusionPlantCardController> plantCard1, plantCard2, plantCard3;
  TapGuard clickTimeStamp{0.5, Clock::Game};
};

}  // namespace

QM_COMPONENT(FusionTutorialPanel);

}  // namespace qm
