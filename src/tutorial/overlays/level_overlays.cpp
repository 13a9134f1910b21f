// The overlays of the level map, the level details and the lineup editor.
#include "cards/item_card_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "menu/levels/level_details_panel_controller.h"
#include "menu/levels/level_tab.h"
#include "menu/lineup/lobby_controller.h"
#include "menu/lineup/plant_card_in_lobby.h"
#include "menu/lineup/plant_card_list_controller.h"
#include "menu/plant_detail/plant_detail.h"
#include "menu/shell/mng_menu.h"
#include "tutorial/framework/game_event.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

constexpr int kPlantTab = 1, kItemTab = 2;
constexpr float kLateCloseSeconds = 0.2f;

/// The overlays of the details end, rather than dim the menu, once the details have gone.
bool DetailsOpen() {
  const auto details = FindFirst<LevelDetailsPanelController>();
  return details && details->IsOpen();
}

void PlayOpenLevel() {
  if (const auto details = FindFirst<LevelDetailsPanelController>()) details->OnClickPlay();
}

void EditTeam(int tab) {
  if (const auto levelTab = FindFirst<LevelTab>()) levelTab->OnEditTeam(tab);
}

/// Keeps the cut-out's own depth, which the template chose so that it draws over the map.
void MoveTo(Node& piece, Vec3 position) { piece.SetPosition(Vec2(position)); }

/// Points at one level of the map and opens its details.
class FocusLevelTutorialPanel final : public TutorialOverlay, public LevelOverlay {
 public:
  static void Describe(Schema<FocusLevelTutorialPanel>& schema) {
    using Self = FocusLevelTutorialPanel;
    schema.Field("mask", &Self::mask).Field("focusBtn", &Self::focusBtn);
    schema.Handler("OnClickLevel", &Self::OnClickLevel);
  }

  void InitData(int levelChapter, int levelNumber, Vec3 position) override {
    chapter = levelChapter;
    level = levelNumber;
    MoveTo(*mask, position);
    MoveTo(*focusBtn, mask->Position());
  }

 private:
  void OnClickLevel() {
    Menu().OnShowLevelDetail(chapter, level);
    Close();
  }

  Ref<Node> mask, focusBtn;
  int chapter = 0, level = 0;
};

/// Points at a level, opens its details and then starts it.
class StartLevelTutorialPanel final : public TutorialOverlay, public LevelOverlay {
 public:
  static void Describe(Schema<StartLevelTutorialPanel>& schema) {
    using Self = StartLevelTutorialPanel;
    schema.Field("forcusLevelMask", &Self::forcusLevelMask).Field("focusBtn", &Self::focusBtn);
    schema.Field("selectLvlTutPanel", &Self::selectLvlTutPanel).Field("playBattleTutPanel", &Self::playBattleTutPanel);
    schema.Handler("OnClickLevel", &Self::OnClickLevel).Handler("OnClickCloseTutorial", &Self::OnClickCloseTutorial);
  }

  void InitData(int levelChapter, int levelNumber, Vec3 position) override {
    chapter = levelChapter;
    level = levelNumber;
    MoveTo(*forcusLevelMask, position);
    MoveTo(*focusBtn, position);
    selectLvlTutPanel->SetActive(true);
  }

 private:
  static constexpr int kPlayDelayMs = 500;

  Task<> OnClickLevel() {
    selectLvlTutPanel->SetActive(false);
    Menu().OnShowLevelDetail(chapter, level);
    co_await Delay(kPlayDelayMs);
    playBattleTutPanel->SetActive(true);
  }

  void OnClickCloseTutorial() {
    PlayOpenLevel();
    Close();
  }

  Ref<Node> forcusLevelMask, focusBtn, selectLvlTutPanel, playBattleTutPanel;
  int chapter = 0, level = 0;
};

/// Points at the play button of the open details.
class StartPveTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<StartPveTutorialPanel>& schema) {
    schema.Field("panel", &StartPveTutorialPanel::panel);
    schema.Handler("OnClickStartBattle", &StartPveTutorialPanel::OnClickStartBattle);
  }

 private:
  static constexpr int kShowDelayMs = 420;

  void OnStart() override { Show(); }
  Task<> Show() {
    co_await Delay(kShowDelayMs);
    if (!DetailsOpen()) co_return Close();
    panel->SetActive(true);
  }

  void OnClickStartBattle() {
    PlayOpenLevel();
    Close(kLateCloseSeconds);
  }

  Ref<Node> panel;
};

/// From the level details into the lineup editor, where it adds a plant that is not in the lineup yet, and back to
/// play.
class HeroEquipmentTurorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<HeroEquipmentTurorialPanel>& schema) {
    using Self = HeroEquipmentTurorialPanel;
    schema.Field("editTeamTutPanel", &Self::editTeamTutPanel).Field("pickHeroTutPanel", &Self::pickHeroTutPanel);
    schema.Field("lobbyTutPanel", &Self::lobbyTutPanel).Field("battleTutPanel", &Self::battleTutPanel);
    schema.Field("pickHeroMask", &Self::pickHeroMask).Field("pickHeroBtn", &Self::pickHeroBtn);
    schema.Handler("OnClickEditTeam", &Self::OnClickEditTeam).Handler("OnClickSelectHero1", &Self::OnClickSelectHero1);
    schema.Handler("OnClickBackToLevelDetail", &Self::OnClickBackToLevelDetail);
    schema.Handler("OnClickStartBattle", &Self::OnClickStartBattle);
  }

 private:
  static constexpr int kShowDelayMs = 400, kEditorDelayMs = 220, kListDelayMs = 120, kLayerDelayMs = 200;

  void OnStart() override { Show(); }
  Task<> Show() {
    co_await Delay(kShowDelayMs);
    if (!DetailsOpen()) co_return Close();
    editTeamTutPanel->SetActive(true);
  }

  Task<> OnClickEditTeam() {
    editTeamTutPanel->SetActive(false);
    EditTeam(kPlantTab);
    co_await Delay(kEditorDelayMs);
    if (Levels().strategicData->IsFullSlot()) co_return co_await ShowBackToLobbyPanel();

    const auto& plants = *Database().heros;
    for (size_t i = 0; i < plants.size(); ++i) {
      if (plants[i] && !Levels().strategicData->HasExistPlant(plants[i]->id)) {
        heroIndex = static_cast<int>(i);
        break;
      }
    }
    co_await Delay(kEditorDelayMs);
    const auto list = FindFirst<PlantCardListController>();
    if (!list || heroIndex >= static_cast<int>(plants.size()) || !plants[heroIndex])
      co_return co_await ShowBackToLobbyPanel();
    co_await Delay(kListDelayMs);
    const Ref<PlantCardInLobby> card = list->GetPlantWithId(plants[heroIndex]->id);
    // A card that is not there to point at leaves the pick to the player.
    if (!card) co_return co_await ShowBackToLobbyPanel();
    FitOver(*pickHeroMask, card);
    FitOver(*pickHeroBtn, card);
    co_await Delay(kListDelayMs);
    pickHeroTutPanel->SetActive(true);
  }

  Task<> OnClickSelectHero1() {
    pickHeroTutPanel->SetActive(false);
    const auto& plants = *Database().heros;
    if (heroIndex < static_cast<int>(plants.size()) && plants[heroIndex])
      Bus().SendMessage(ObserverMessageType::OnEquipHero, {plants[heroIndex]});
    co_await ShowBackToLobbyPanel();
  }

  Task<> ShowBackToLobbyPanel() {
    co_await Delay(kLayerDelayMs);
    lobbyTutPanel->SetActive(true);
  }

  Task<> OnClickBackToLevelDetail() {
    lobbyTutPanel->SetActive(false);
    if (const auto lobby = FindFirst<LobbyController>()) lobby->OnClickClose();
    co_await Delay(kLayerDelayMs);
    battleTutPanel->SetActive(true);
  }

  void OnClickStartBattle() {
    PlayOpenLevel();
    Close(kLateCloseSeconds);
  }

  Ref<Node> editTeamTutPanel, pickHeroTutPanel, lobbyTutPanel, battleTutPanel;
  Ref<Node> pickHeroMask, pickHeroBtn;
  int heroIndex = 0;
};

/// From the level details to the editor's items, where it puts a health item into the lineup.
class HpEquipmentPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<HpEquipmentPanel>& schema) {
    using Self = HpEquipmentPanel;
    schema.Field("itemMask", &Self::itemMask).Field("focusBtn", &Self::focusBtn);
    schema.Field("editItemLayer", &Self::editItemLayer).Field("selectHpItemLayer", &Self::selectHpItemLayer);
    schema.Handler("OnClickEditItem", &Self::OnClickEditItem).Handler("OnClickHpItem", &Self::OnClickHpItem);
  }

 private:
  static constexpr int kShowDelayMs = 400, kListDelayMs = 550;

  void OnStart() override { Show(); }
  Task<> Show() {
    co_await Delay(kShowDelayMs);
    if (!DetailsOpen()) co_return Close();
    editItemLayer->SetActive(true);
  }

  Task<> OnClickEditItem() {
    editItemLayer->SetActive(false);
    EditTeam(kItemTab);
    co_await OnShowLobby();
  }

  Task<> OnShowLobby() {
    selectHpItemLayer->SetActive(true);
    co_await Delay(kListDelayMs);
    if (const auto list = FindFirst<ItemCardListController>()) itemCard = list->GetUsageHpItem();
    if (!itemCard) co_return;
    FitOver(*itemMask, itemCard);
    FitOver(*focusBtn, itemCard);
  }

  void OnClickHpItem() {
    if (itemCard) itemCard->OnSelectItem();
    Close();
  }

  Ref<Node> itemMask, focusBtn, editItemLayer, selectHpItemLayer;
  Ref<ItemCardController> itemCard;
};

/// From the level details to the first plant's detail, where it levels the plant up to level 10.
class LevelUpTutorialPanel final : public TutorialOverlay {
 public:
  static void Describe(Schema<LevelUpTutorialPanel>& schema) {
    using Self = LevelUpTutorialPanel;
    schema.Field("steps", &Self::steps)
        .Field("pickHeroMask", &Self::pickHeroMask)
        .Field("pickHeroBtn", &Self::pickHeroBtn);
    schema.Handler("OnClickEditTeam", &Self::OnClickEditTeam).Handler("OnClickInforBtn", &Self::OnClickInforBtn);
    schema.Handler("OnClickLevelupPlant", &Self::OnClickLevelupPlant).Handler("OnClickClose", &Self::OnClickClose);
  }

  /// The gold that one level-up costs, as the step reckons it.
  static int Cost(const PlantData& plant) { return (plant.expTarget - plant.exp) / 10; }

 private:
  static constexpr int kListDelayMs = 600;
  static constexpr int kFinishedLevel = 9;
  /// The card's info button lies below its middle.
  static constexpr Vec2 kInfoOffset{0, -0.75f};

  void OnStart() override { ShowStep(0); }

  void ShowStep(size_t index) {
    for (size_t i = 0; i < steps.size(); ++i) steps[i]->SetActive(i == index);
    step = index;
  }
  void Next() { ShowStep(step + 1); }

  Task<> OnClickEditTeam() {
    if (!DetailsOpen()) co_return Close();
    EditTeam(kPlantTab);
    Next();
    co_await Delay(kListDelayMs);
    const auto list = FindFirst<PlantCardListController>();
    const auto& plants = *Database().heros;
    if (list && !plants.empty() && plants[0]) plantCard = list->GetPlantWithId(plants[0]->id);
    if (!plantCard) co_return;
    // The card's own info button where it has one, or else where such a button lies.
    if (const Ref<Node> info = FindBelow(plantCard->GetNode(), "info")) {
      FitOver(*pickHeroMask, info);
      FitOver(*pickHeroBtn, info);
    } else {
      PlaceOver(*pickHeroMask, plantCard, kInfoOffset);
      PlaceOver(*pickHeroBtn, plantCard, kInfoOffset);
    }
  }

  void OnClickInforBtn() {
    const Ref<PlantCardInLobby> card = plantCard ? plantCard : FindFirst<PlantCardInLobby>();
    if (card) card->OnClickRevival();
    Next();
  }

  void OnClickLevelupPlant() {
    const auto detail = FindFirst<PlantDetail>();
    const std::shared_ptr<PlantData> plant = detail ? detail->GetSelectedPlantData() : nullptr;
    if (!plant) return Next();
    // A request that changed nothing, as when the player is offline, and a plant at its cap let the player go on.
    const bool stuck = std::exchange(requestedAtLevel, plant->level) == plant->level;
    if (stuck || plant->IsMaxLevel()) return Next();
    const bool canPay = User().Gold() >= Cost(*plant);
    if (canPay) {
      if (plant->level == 1) DataController::LogEventCompleteTutorial("tut_5_start_upgrade_hero");
      detail->OnClickLevelUp();
    }
    const bool finished = plant->level > kFinishedLevel;
    if (finished) DataController::LogEventCompleteTutorial("tut_5_finish_upgrade_hero");
    if (finished || !canPay) Next();
  }

  void OnClickClose() {
    EndTutorial();
    Menu().OnShowLevelDetail(User().nextChapter, User().nextLevel);
    Close();
  }

  std::vector<Ref<Node>> steps;
  Ref<Node> pickHeroMask, pickHeroBtn;
  Ref<PlantCardInLobby> plantCard;
  size_t step = 0;
  /// The level at which the last request was sent, if any.
  int requestedAtLevel = -1;
};

}  // namespace

QM_COMPONENT(FocusLevelTutorialPanel);
QM_COMPONENT(StartLevelTutorialPanel);
QM_COMPONENT(StartPveTutorialPanel);
QM_COMPONENT(HeroEquipmentTurorialPanel);
QM_COMPONENT(HpEquipmentPanel);
QM_COMPONENT(LevelUpTutorialPanel);

}  // namespace qm
