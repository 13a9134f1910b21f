/*
 * Turns the advert service's events into the callbacks of whoever asked for an advert, and keeps
 * an interstitial loaded. A show call stores its callbacks and then starts the advert; the single
 * event handler installed by the set-up routine later sorts events by kind and runs them. Only
 * interstitials are loaded from here.
 */
#include "ads/mediation_ads_controller.h"

#include "core/audio_controller.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/services/notify.h"
#include "engine/services/services.h"

namespace qm {
namespace {

constexpr double kSetUpDelay = 0.2;
constexpr double kLoadRetryDelay = 10;

void ReportImpression(AdvertKind kind) {
  Platform().analytics.LogEvent("ad_impression", {{"ad_format", std::string(EnumName(kind))}});
}

}  // namespace

QM_COMPONENT(MediationAdsController);

void MediationAdsController::OnStart() {
  // A duplicate takes its whole node with it, so a single handler is ever installed from here.
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().SurviveSceneLoads();
  StartRoutine(SetUp());
}

Routine MediationAdsController::SetUp() {
  co_await RealSeconds(kSetUpDelay);
  Platform().adverts.Initialize();
  Platform().adverts.onEvent = [self = Ref(this)](AdvertKind kind, AdvertEvent event) {
    // The service keeps this handler, so it may be called when the component is gone.
    if (!self) return;
    if (event == AdvertEvent::Shown) ReportImpression(kind);
    if (kind == AdvertKind::Rewarded) {
      self->OnVideoEvent(event);
    } else {
      self->OnInterstitialEvent(event);
    }
  };
  LoadInterstitial();
}

void MediationAdsController::OnFocus(bool focused) { Platform().adverts.SetPaused(!focused); }

bool MediationAdsController::IsRewardedVideoAdReady() const { return Platform().adverts.IsReady(AdvertKind::Rewarded); }

bool MediationAdsController::IsInterstialAdReady() const {
  return Platform().adverts.IsReady(AdvertKind::Interstitial);
}

void MediationAdsController::OnShowRewardedVideoAd(Action onUserEarnedReward, Action onAdClosed) {
  // Both callbacks are stored before the advert is shown, so that an event finds the ones that
  // belong to this video.
  onVideoEarned = std::move(onUserEarnedReward);
  onVideoClosed = std::move(onAdClosed);
  Platform().adverts.Show(AdvertKind::Rewarded);
  Audio().PauseMusic();
}

void MediationAdsController::OnShowInterstialAd(Action onIntersAdsClosed) {
  onInterstitialClosed = std::move(onIntersAdsClosed);
  Platform().adverts.Show(AdvertKind::Interstitial);
}

void MediationAdsController::OnVideoEvent(AdvertEvent event) {
  // Earning and closing are separate events: the reward does not bring the music back, only the
  // closing or a failed show does.
  if (event == AdvertEvent::Rewarded) {
    if (!onVideoEarned) Log::Error("A video was rewarded that nobody had asked for");
    Notify(onVideoEarned);
  } else if (event == AdvertEvent::Closed || event == AdvertEvent::ShowFailed) {
    Notify(onVideoClosed);
    Audio().UnPauseMusic();
  }
}

void MediationAdsController::OnInterstitialEvent(AdvertEvent event) {
  // The field is emptied before the callback runs, so a second closing event cannot run it again,
  // and a callback that shows another interstitial does not lose the one it stores.
  if (event == AdvertEvent::Closed || event == AdvertEvent::ShowFailed) Notify(std::exchange(onInterstitialClosed, {}));
  // After a failed load the next try waits 10 seconds, so that failures do not follow each other
  // in a tight loop. Other events ask at once, which does nothing while an advert is ready.
  if (event == AdvertEvent::LoadFailed) {
    StartRoutine(LoadInterstitialLater());
  } else {
    LoadInterstitial();
  }
}

void MediationAdsController::LoadInterstitial() const {
  if (!IsInterstialAdReady()) Platform().adverts.Load(AdvertKind::Interstitial);
}

Routine MediationAdsController::LoadInterstitialLater() {
  co_await RealSeconds(kLoadRetryDelay);
  LoadInterstitial();
}

}  // namespace qm
