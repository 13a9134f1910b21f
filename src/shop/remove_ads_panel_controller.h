#pragma once

#include "ads/ads_types.h"
#include "menu/shell/menu_screens.h"
#include "ui/popup.h"

namespace qm {

/// Offers a time without interstitials for one rewarded video.
class RemoveAdsPanelController : public Popup, public AdFreeOffer {
 public:
  static void Describe(Schema<RemoveAdsPanelController>& schema);

  /// After every second interstitial, at most once in 36 hours, and never to a player who is rid of them for good.
  bool CanDisplayNoAdsPanel() const override;

 private:
  void OnStart() override;
  void OnClickVideoAds();

  AdsTypeEnum adsType = AdsTypeEnum::no_interstitial;
};

/// Hides its node from a player who is rid of interstitials for good.
class RemoveAdsTitleController : public Component {
  void OnEnable() override;
};

}  // namespace qm
