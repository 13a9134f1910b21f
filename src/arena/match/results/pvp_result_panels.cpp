/*
 * Presents the end of an arena match as a timed sequence. InitData activates the panel, starts its
 * sound and launches Present, a coroutine that brings in the skeleton, the player's column, the
 * rival's column and finally the home button. Each column is filled just before it is shown, from
 * the result, the user's data and the stored data on the competitor. The base class holds what
 * both panels use, and its `won` flag picks the ad placement when the home button is pressed.
 */
#include "arena/match/results/pvp_result_panels.h"

#include "ads/ads_controller.h"
#include "battle/plants/plant_controller.h"
#include "cards/plant_ui.h"
#include "core/audio_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/smart_pool.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"
#include "engine/text/rich_text.h"

namespace qm {
namespace {

// Serves both as a direct call and as the callback given to the interstitial, so either way out
// loads the menu with the same arguments.
void GoHome() { Loader().LoadScene(ConstantsData::MENU_SCENE, /*getData=*/true); }

}  // namespace

QM_COMPONENT(PvpPlayerInforLayer);
QM_COMPONENT(PvpWinPanelController);
QM_COMPONENT(PvpLosePanelController);

void PvpPlayerInforLayer::Describe(Schema<PvpPlayerInforLayer>& schema) {
  using Self = PvpPlayerInforLayer;
  schema.Field("avatarImg", &Self::avatarImg)
      .Field("nameTxt", &Self::nameTxt)
      .Field("eloTxt", &Self::eloTxt)
      .Field("plantCard", &Self::plantCard)
      .Field("plantInforLayer", &Self::plantInforLayer)
      .Field("winIconGo", &Self::winIconGo)
      .Field("arrowUpGo", &Self::arrowUpGo)
      .Field("arrowDownGo", &Self::arrowDownGo);
}

// The arrow follows isWin, not a comparison of ratings. Cards are added to the layer without
// clearing earlier ones, so fill a column once.
void PvpPlayerInforLayer::InitData(const std::string& name, const std::string& avatarId, int elo, bool isWin,
                                   const std::vector<Ref<PlantController>>& plants) {
  if (avatarImg) avatarImg->SetPicture(Portrait(avatarId));
  // Player names are free text; unescaped, any markup in one would be read as formatting.
  if (nameTxt) nameTxt->SetText(EscapeMarkup(name));
  if (eloTxt) eloTxt->SetText(FormatN0(elo));
  if (isWin) {
    ShowWinIcon();
  } else if (arrowDownGo) {
    arrowDownGo->SetActive(true);
  }
  for (const Ref<PlantController>& plant : plants) {
    const Ref<Node> card = Pools().SpawnUI(plantCard, plantInforLayer);
    card->Get<PlantUI>()->Init(plant->GetPlantData(), {}, {});
  }
}

void PvpPlayerInforLayer::ShowWinIcon() {
  if (winIconGo) winIconGo->SetActive(true);
  if (arrowUpGo) arrowUpGo->SetActive(true);
}

void PvpResultPanel::Describe(Schema<PvpResultPanel>& schema) {
  schema.Field("player1", &PvpResultPanel::player1)
      .Field("player2", &PvpResultPanel::player2)
      .Field("skeletonGraphic", &PvpResultPanel::skeletonGraphic)
      .Field("homeBtn", &PvpResultPanel::homeBtn)
      .Field("plantInforLayer", &PvpResultPanel::plantInforLayer)
      .Handler("OnClickHome", &PvpResultPanel::OnClickHome);
}

void PvpResultPanel::OnClickHome() {
  if (Ads().CanShowIntersAds(won ? AdsFullPosition::winpopup : AdsFullPosition::losepopup)) {
    // The menu load is handed over here instead of being started at once, which would change the
    // scene under the ad.
    Ads().ShowInterstitial(GoHome);
  } else {
    GoHome();
  }
}

void PvpWinPanelController::Describe(Schema<PvpWinPanelController>& schema) {
  // Brings in the shared fields and the home handler; without it this panel's schema would lack
  // them.
  schema.Base<PvpResultPanel>()
      .Field("panel", &PvpWinPanelController::panel)
      .Field("winTitleAnimation", &PvpWinPanelController::winTitleAnimation)
      .Handler("ExpandRewardLayer", &PvpWinPanelController::ExpandRewardLayer);
}

void PvpWinPanelController::InitData(const PvpResultResponeData& result, std::vector<Ref<PlantController>> own,
                                     std::vector<Ref<PlantController>> rival) {
  SetActive(true);
  Audio().PlayWinAudio();
  StartRoutine(Present(result, std::move(own), std::move(rival)));
}

// The parameters are taken by value because the coroutine outlives the InitData call that starts
// it; a reference to the caller's result could dangle after the first wait. Added up, the waits
// put the title at 0.3 s, the panel at 1.2, the idle loop at 2.03, the columns at 2.43 and 2.93,
// and the home button at 3.13.
Routine PvpWinPanelController::Present(PvpResultResponeData result, std::vector<Ref<PlantController>> own,
                                       std::vector<Ref<PlantController>> rival) {
  co_await RealSeconds(0.3);
  plantInforLayer->SetActive(true);
  winTitleAnimation->SetActive(true);
  winTitleAnimation->Play("victory");
  co_await RealSeconds(0.9);
  panel->SetActive(true);
  // The title gives way to the panel in the same step, so the two are not shown together.
  winTitleAnimation->SetActive(false);
  skeletonGraphic->SetActive(true);
  skeletonGraphic->Play("win_start");
  co_await RealSeconds(0.83);
  skeletonGraphic->Loop("win_idle");
  co_await RealSeconds(0.4);
  player1->InitData(User().name, User().Avatar(), result.elo, true, own);
  player1->SetActive(true);
  co_await RealSeconds(0.5);
  // The rival's rating comes from the match result here, whereas the lose panel reads the stored
  // one.
  player2->InitData(PvpLevels().GetCompetitorName(), PvpLevels().GetCompetitorAvatar(), result.competitorElo, false,
                    rival);
  player2->SetActive(true);
  co_await RealSeconds(0.2);
  // Last on purpose: the player can't leave by this button until both columns are up.
  homeBtn->SetActive(true);
}

// Moves the layer to the given position and resizes nothing, unlike the lose panel's handler of
// the same name.
void PvpWinPanelController::ExpandRewardLayer(Vec3 position) { plantInforLayer->SetPosition(position); }

void PvpLosePanelController::Describe(Schema<PvpLosePanelController>& schema) {
  schema.Base<PvpResultPanel>().Handler("ExpandRewardLayer", &PvpLosePanelController::ExpandRewardLayer);
}

void PvpLosePanelController::InitData(const PvpResultResponeData& result, std::vector<Ref<PlantController>> own,
                                      std::vector<Ref<PlantController>> rival) {
  SetActive(true);
  Audio().PlayLoseAudio();
  StartRoutine(Present(result, std::move(own), std::move(rival)));
}

// By value for the same reason as the win panel's. There is no title step, so the button arrives
// sooner: 0.3 + 0.83 + 0.2 + 0.2 + 0.2 = 1.73 s.
Routine PvpLosePanelController::Present(PvpResultResponeData result, std::vector<Ref<PlantController>> own,
                                        std::vector<Ref<PlantController>> rival) {
  co_await RealSeconds(0.3);
  plantInforLayer->SetActive(true);
  skeletonGraphic->SetActive(true);
  skeletonGraphic->Play("lose_start");
  co_await RealSeconds(0.83);
  skeletonGraphic->Loop("lose_idle");
  co_await RealSeconds(0.2);
  player1->InitData(User().name, User().Avatar(), result.elo, false, own);
  player1->SetActive(true);
  co_await RealSeconds(0.2);
  // The flag is true because the rival won, which gives that column the win icon and the up arrow.
  player2->InitData(PvpLevels().GetCompetitorName(), PvpLevels().GetCompetitorAvatar(), PvpLevels().GetCompetitorElo(),
                    true, rival);
  player2->SetActive(true);
  co_await RealSeconds(0.2);
  homeBtn->SetActive(true);
}

// Scales the layer's parent, and with it whatever else hangs there, by x and y only. A layer
// without a parent is left alone.
void PvpLosePanelController::ExpandRewardLayer(Vec3 scale) {
  if (Node* parent = plantInforLayer->Parent()) parent->SetScale(Vec2(scale));
}

}  // namespace qm
