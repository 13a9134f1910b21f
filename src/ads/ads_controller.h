#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ads_data.h"
#include "ads/ads_types.h"
#include "ads/interstitial_gate.h"
#include "data/upward_links.h"
#include "engine/scene/component.h"

namespace qm {

/// Shows rewarded videos, which the server pays for, and interstitials. The first one created lives for the whole run,
/// and so do the callbacks it is given: they capture values and `Ref`s. Until the player's data has been loaded, and
/// without a network, every check answers false.
class AdsController : public Component, public AdvertQuotas {
 public:
  using RewardCallback = std::function<void(const std::string& answer)>;

  static Ref<AdsController> Instance() { return instance; }

  /// Whether the type has views left today and its cooldown is over.
  bool CanShowAds(AdsTypeEnum adsType);
  bool IsRewardAdsReady() const;
  /// When the video was watched to its end, `requestStr` is posted, and `onUserEarnedReward` gets the server's answer
  /// if it agreed. `onAdClosed` runs however the video ended, usually before that answer.
  void ShowVideoReward(AdsTypeEnum adsType, std::string requestStr, RewardCallback onUserEarnedReward,
                       Action onAdClosed = {});
  /// Books one view: its count, its cooldown and its quota.
  void OnWatchAdsCompleted(AdsTypeEnum adsType);
  /// The whole minutes that are left of the cooldown, at least 1.
  int GetAdsCooldown(AdsTypeEnum adsType);
  void ResetAdsCount(AdsTypeEnum adsType);
  const std::string& GetStartAdsId() const { return startAdsId; }

  /// Asking moves the position's counter, so ask once for each chance.
  bool CanShowIntersAds(AdsFullPosition position);
  /// The callback runs once: when the advert has closed, or at once when there is none to show.
  void ShowInterstitial(Action onIntersAdsClosed = {});
  /// Asks the gate, shows an interstitial if it passes, and goes on with `then` in either case.
  void OfferInterstitial(AdsFullPosition position, Action then = {});
  int InterstitialDisplayedCount() const { return interstitialDisplayedCount; }
  void ResetTimeStamp();

  void UpdateAdsCollecttion(const RecordList<AdsSetting>& adsSettings) override;
  void InitAds(const AdsFullCondition& condition) { adsFullCondition = condition; }

 private:
  struct Video {
    AdsTypeEnum adsType;
    std::string requestStr;
    RewardCallback onUserEarnedReward;
  };

  void OnCreate() override;
  Task<std::string> OpenViewing();
  Task<> ClaimReward(Video video);
  AdsData* FindAdsData(AdsTypeEnum adsType);
  /// Below zero once the cooldown is over.
  double CooldownLeft(AdsTypeEnum adsType);

  static inline Ref<AdsController> instance;

  std::optional<AdsDataCollection> adsDataCollection;
  /// Of the last viewing that the server opened.
  std::string startAdsId;
  /// The opening of the video in progress; gives the id to finish it under.
  std::optional<Task<std::string>> viewing;

  std::optional<AdsFullCondition> adsFullCondition;
  InterstitialGate gate;
  int interstitialDisplayedCount = 0;
};

inline AdsController& Ads() { return *AdsController::Instance(); }

}  // namespace qm
