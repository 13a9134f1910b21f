/*
 * Ties a button to the offer of a rewarded video. A check stores its result and applies it to the
 * button; later changes by a busy screen go through that stored result.
 */
#include "ads/video_ads_btn_controller.h"

#include "ads/ads_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kChapterWithoutDoubleGold = 4;

bool IsOnOffer(AdsTypeEnum type) {
  if (type == AdsTypeEnum::x2gold && User().nextChapter == kChapterWithoutDoubleGold) return false;
  // A button of type none has no quota or cooldown to pass and needs only a loaded video.
  return (type == AdsTypeEnum::none || Ads().CanShowAds(type)) && Ads().IsRewardAdsReady();
}

}  // namespace

QM_COMPONENT(VideoAdsBtnController);

void VideoAdsBtnController::Describe(Schema<VideoAdsBtnController>& schema) {
  schema.Field("button", &VideoAdsBtnController::button)
      .Field("adsType", &VideoAdsBtnController::adsType)
      .Field("canDisable", &VideoAdsBtnController::canDisable);
}

void VideoAdsBtnController::CheckVideoAds(AdsTypeEnum type) {
  adsReady = IsOnOffer(type);
  SetInteractable(adsReady);
  // Logged at each check that finds a video, so needless checks inflate the event's count.
  if (adsReady) PlayerAnalytics::LogEvent("ads_show", {{"source", std::string(EnumName(type))}});
}

void VideoAdsBtnController::SetInteractable(bool status) {
  button->SetInteractable(status);
  if (canDisable) button->SetActive(status);
}

void VideoAdsBtnController::UpdateInteractabelStatus(bool status) {
  // Without this test, a screen that is no longer busy would enable a button that has no video
  // behind it.
  if (adsReady) SetInteractable(status);
}

}  // namespace qm
