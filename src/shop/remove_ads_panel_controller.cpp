/*
 * Decides when the offer to pause interstitials may appear, plays its rewarded video and books the
 * result. The time of the last offer lives in the device preferences: OnStart writes it and
 * CanDisplayNoAdsPanel reads it.
 */
#include "shop/remove_ads_panel_controller.h"

#include "ads/ads_controller.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "network/envelope.h"

namespace qm {
namespace {

constexpr char kLastShownKey[] = "remove_ads_panel_timestamp";
constexpr double kSecondsBetweenOffers = 129600;

}  // namespace

QM_COMPONENT(RemoveAdsPanelController);
QM_COMPONENT(RemoveAdsTitleController);

void RemoveAdsPanelController::Describe(Schema<RemoveAdsPanelController>& schema) {
  schema.Base<Popup>().Field("adsType", &RemoveAdsPanelController::adsType);
  schema.Handler("OnClickVideoAds", &RemoveAdsPanelController::OnClickVideoAds);
}

bool RemoveAdsPanelController::CanDisplayNoAdsPanel() const {
  const double sinceLast = ToolHelper::ConvertToUnixTime(ServerNow()) - Platform().preferences.GetFloat(kLastShownKey);
  if (User().removeAds > 0 || sinceLast < kSecondsBetweenOffers) return false;
  const int shown = Ads().InterstitialDisplayedCount();
  // Counts of 2 and 4 pass, 1 and 3 do not. Zero needs its own test because it is even too.
  return shown != 0 && shown % 2 == 0;
}

void RemoveAdsPanelController::OnStart() {
  // Written when the panel starts, not when a video is watched, so an offer that the player
  // dismisses also begins the 36-hour wait.
  Platform().preferences.SetFloat(kLastShownKey, static_cast<float>(ToolHelper::ConvertToUnixTime(ServerNow())));
}

void RemoveAdsPanelController::OnClickVideoAds() {
  Ads().ShowVideoReward(adsType, "{}", [panel = Ref(this), type = adsType](const std::string& answer) {
    // The advert service books the view too, so a granted one uses up two of the day's quota.
    if (const auto granted = ReadData<bool>(answer); granted && *granted) Ads().OnWatchAdsCompleted(type);
    // Refused and unreadable answers close the panel as well. The reference is tested because the
    // panel may be gone by the time the video ends.
    if (panel) panel->Close();
  });
}

void RemoveAdsTitleController::OnEnable() { SetActive(User().removeAds <= 0); }

}  // namespace qm
