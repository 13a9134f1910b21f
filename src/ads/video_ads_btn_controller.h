#pragma once

#include "ads/ads_types.h"
#include "engine/ui/button.h"

namespace qm {

/// Greys out, or hides, a button that offers a rewarded video while there is none to offer. It checks when it starts,
/// and after that when its screen tells it to.
class VideoAdsBtnController : public Component {
 public:
  static void Describe(Schema<VideoAdsBtnController>& schema);

  void AutoCheckVideoAds() { CheckVideoAds(adsType); }
  void CheckVideoAds(AdsTypeEnum type);
  /// What the last check found.
  bool HasAds() const { return adsReady; }

  void SetInteractable(bool status);
  /// For a screen that is busy: has no effect on a button without a video.
  void UpdateInteractabelStatus(bool status);

 private:
  void OnStart() override { AutoCheckVideoAds(); }

  Ref<Button> button;
  AdsTypeEnum adsType = AdsTypeEnum::none;
  /// Hides the button rather than only greying it.
  bool canDisable = false;
  bool adsReady = false;
};

}  // namespace qm
