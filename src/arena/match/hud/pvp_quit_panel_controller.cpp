/*
 * Slides the quit panel in and out and, on giving up, posts a loss and loads the menu. Whether the
 * loss goes out depends on the match controller, which lets a result be claimed. The post is
 * started and not awaited, so leaving does not hang on the network.
 */
#include "arena/match/hud/pvp_quit_panel_controller.h"

#include "arena/match/pvp_game_play_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/tool_helper.h"
#include "data/pvp_level_data_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr float kSlideSeconds = 0.5f;
// The hidden place, 935 units along y from the shown one at the origin.
constexpr Vec3 kAway{0, 935, 0};

}  // namespace

QM_COMPONENT(PvpQuitPanelController);

void PvpQuitPanelController::Describe(Schema<PvpQuitPanelController>& schema) {
  schema.Field("panel", &PvpQuitPanelController::panel)
      .Handler("OnShow", &PvpQuitPanelController::OnShow)
      .Handler("OnHide", &PvpQuitPanelController::OnHide)
      .Handler("BacktoHome", &PvpQuitPanelController::BacktoHome);
}

PvpEndGameResultData ForfeitOf(std::string pvpId, std::string seasonId) {
  return {.pvpId = std::move(pvpId), .seasonId = std::move(seasonId), .result = "lose"};
}

void PvpQuitPanelController::OnShow() {
  panel->SetActive(true);
  // The slide runs on the real clock, so it also moves while the game's time is stopped.
  Tween::LocalPosition(panel, Vec3(0), kSlideSeconds, {.clock = Clock::Real});
}

void PvpQuitPanelController::OnHide() {
  // The panel paused nothing, so the game's time is left as it is: stopped behind a result, or by a guided step.
  const Ref<Node> sliding = panel;
  // The callback holds the node instead of the panel controller and tests it, since the slide may
  // end after the scene has changed.
  const auto hide = [sliding] {
    if (sliding) sliding->SetActive(false);
  };
  Tween::LocalPosition(panel, kAway, kSlideSeconds, {.clock = Clock::Real, .onEnd = hide});
}

void PvpQuitPanelController::BacktoHome() {
  SubmitResultTask();
  Loader().LoadScene(ConstantsData::MENU_SCENE, /*getData=*/true);
}

void PvpQuitPanelController::SubmitResultTask() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  // The claim comes before anything is built or sent: once it is refused, a forfeit would be a
  // second result for the same match. Without a match controller there is nothing to claim from,
  // and the forfeit goes out.
  if (match && !match->ClaimResult()) return;
  const PvpEndGameResultData forfeit = ForfeitOf(PvpLevels().GetMatchPvpId(), PvpLevels().GetSeasonId());
  // The forfeit becomes JSON and is encrypted; the mode's name travels beside it unencrypted, in
  // the outer JSON.
  const EncryptData request{.encryptData = ToolHelper::Encrypt(ToJson(forfeit), APIController::Get3DesKey()),
                            .type = std::string(EnumName(PvpLevels().currentPvpModeEnum))};
  Api().PostDataToServer(Subdirectory::SubmitPvpResult, ToJson(request));
}

}  // namespace qm
