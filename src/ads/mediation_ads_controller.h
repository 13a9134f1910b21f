#pragma once

#include "engine/scene/component.h"
#include "engine/services/adverts.h"

namespace qm {

/// The only code that speaks to the device's advert service. The first one to start lives for the whole run. An advert
/// that fails to show counts as closed, so that whoever waits for it goes on.
class MediationAdsController : public Component {
 public:
  static Ref<MediationAdsController> Instance() { return instance; }

  bool IsRewardedVideoAdReady() const;
  bool IsInterstialAdReady() const;
  /// The music rests until the video closes.
  void OnShowRewardedVideoAd(Action onUserEarnedReward, Action onAdClosed);
  void OnShowInterstialAd(Action onIntersAdsClosed);

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  Routine SetUp();
  void OnVideoEvent(AdvertEvent event);
  void OnInterstitialEvent(AdvertEvent event);
  void LoadInterstitial() const;
  Routine LoadInterstitialLater();

  static inline Ref<MediationAdsController> instance;
  Action onVideoEarned, onVideoClosed, onInterstitialClosed;
};

}  // namespace qm
