/*
 * Stops and restarts the battle through the time scale, which both panels set to 0 when shown and
 * to 1 on a return to play. The pause panel hands over to the quit panel with the clock still
 * stopped, and from there the player either resumes the battle directly or leaves for the menu.
 * The quit panel moves by a single tween, so showing, hiding and leaving must each deal with one
 * that is still running.
 */
#include "menu/results/pause_panels.h"

#include "ads/ads_controller.h"
#include "battle/game_play_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "menu/results/level_events.h"

namespace qm {
namespace {

constexpr Vec3 kAboveTheScreen{0, 935, 0};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

QM_COMPONENT(QuitPanelController);

void QuitPanelController::Describe(Schema<QuitPanelController>& schema) {
  schema.Field("panel", &QuitPanelController::panel)
      .Handler("OnHide", &QuitPanelController::OnHide)
      .Handler("BacktoHome", &QuitPanelController::BacktoHome);
}

void QuitPanelController::OnShow() {
  Time::SetScale(0);
  SetActive(true);
  SlideTo(Vec3(0));
}

void QuitPanelController::OnHide() {
  if (!isLeaving) SlideTo(kAboveTheScreen, [this] { OnClickContinueCallback(); });
}

void QuitPanelController::SlideTo(Vec3 position, Action onEnd) {
  // Without this, a panel shown again during its slide out would still be hidden by the old
  // slide's callback.
  slide.Stop();
  // Needs the real clock: at a time scale of 0, a slide on game time would never arrive.
  slide = Tween::LocalPosition(panel, position, kSlideSeconds,
                               {.ease = Ease::InOut, .clock = Clock::Real, .onEnd = std::move(onEnd)});
}

void QuitPanelController::OnClickContinueCallback() {
  SetActive(false);
  Time::SetScale(1);
}

void QuitPanelController::BacktoHome() {
  // The exchange sets the flag and gives back its old value, so a second press does nothing, and
  // OnHide can no longer start a slide.
  if (std::exchange(isLeaving, true)) return;
  slide.Stop();  // A slide out would start the clock again.
  GamePlayController::Instance()->QuitGame();
  LevelEvents::ReportQuit();
  Loader().LoadScene(ConstantsData::MENU_SCENE);
}

QM_COMPONENT(PausePanelController);

void PausePanelController::Describe(Schema<PausePanelController>& schema) {
  schema.Field("quitPanel", &PausePanelController::quitPanel)
      .Handler("OnShow", &PausePanelController::OnShow)
      .Handler("OnHide", &PausePanelController::OnHide)
      .Handler("OnClickEscape", &PausePanelController::OnClickEscape);
}

void PausePanelController::OnShow() {
  Time::SetScale(0);
  SetActive(true);
  Ads().OfferInterstitial(AdsFullPosition::pausepopup);
}

void PausePanelController::OnHide() {
  Get<Animator>()->Play("Off");
  SetActive(false);
  Time::SetScale(1);
}

void PausePanelController::OnClickEscape() {
  SetActive(false);
  quitPanel->OnShow();
}

}  // namespace qm
