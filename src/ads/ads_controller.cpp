/*
 * Carries a rewarded video from its showing to the server's answer, and decides when an
 * interstitial may appear. Showing a video also asks the server to open a viewing; once the video
 * is earned, the claim waits for that viewing's id, posts the request under it and books the view.
 * Booking stamps the time from which the next cooldown is counted. Interstitials go through the
 * gate, whose battle counters a video resets.
 */
#include "ads/ads_controller.h"

#include "ads/mediation_ads_controller.h"
#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr int kSecondsPerMinute = 60;

struct StartAdsResponse {
  static void Describe(Schema<StartAdsResponse>& schema) { schema.Field("id", &StartAdsResponse::id); }

  std::string id;
};

MediationAdsController& Mediation() { return *MediationAdsController::Instance(); }

double ServerSeconds() { return ToolHelper::ConvertToUnixTime(ServerNow()); }

}  // namespace

QM_COMPONENT(AdsController);

void AdsController::OnCreate() {
  // A later instance stops here: it neither replaces the first nor survives a scene load.
  if (instance) return;
  instance = this;
  GetNode().SurviveSceneLoads();
}

void AdsController::UpdateAdsCollecttion(const RecordList<AdsSetting>& adsSettings) {
  // Replaces the whole collection, so after a reload each type starts again with a count and a
  // timestamp of 0.
  adsDataCollection.emplace();
  for (const auto& setting : adsSettings) adsDataCollection->adsCollection.push_back({.adsName = setting->adsName});
}

bool AdsController::CanShowAds(AdsTypeEnum adsType) {
  // The cooldown has to be below 0, so a type with exactly 0 seconds left is still refused.
  return adsDataCollection && Config().GetAdsSettingByName(EnumName(adsType))->adsQuota > 0 &&
         CooldownLeft(adsType) < 0 && Api().HasInternet(false);
}

bool AdsController::IsRewardAdsReady() const {
  return MediationAdsController::Instance() && Mediation().IsRewardedVideoAdReady();
}

void AdsController::ShowVideoReward(AdsTypeEnum adsType, std::string requestStr, RewardCallback onUserEarnedReward,
                                    Action onAdClosed) {
  const Video video{adsType, std::move(requestStr), std::move(onUserEarnedReward)};
  // The callback may run long after this call has returned, so it holds its own copy of the
  // video's data and a Ref to the controller.
  Mediation().OnShowRewardedVideoAd([self = Ref(this), video] { self->ClaimReward(video); }, std::move(onAdClosed));
  viewing = OpenViewing();
  gate.ResetBattleCounters();
  PlayerAnalytics::LogEvent("ads_viewed", {{"source", std::string(EnumName(adsType))}});
}

Task<std::string> AdsController::OpenViewing() {
  co_await Api().GetDataFromServer(Subdirectory::StartAds, [this](const std::string& text) {
    // The id comes in two layers: the answer's data is an encrypted string, and its plain text is
    // JSON with the id.
    const auto answer = ReadAnswer<std::string>(text);
    if (!answer || !answer->Succeeded() || !answer->data) return;
    const std::string plain = ToolHelper::Decrypt(*answer->data, APIController::Get3DesKey());
    if (const auto opened = TryFromJson<StartAdsResponse>(plain)) startAdsId = opened->id;
  });
  co_return startAdsId;
}

Task<> AdsController::ClaimReward(Video video) {
  const LoadingVeil veil;
  // On a slow line the video ends before its viewing is open.
  const Task<std::string> opening = viewing.value();
  const std::string id = co_await opening;
  // Without an id there is nothing to finish, so nothing is posted and the view is not booked.
  if (id.empty()) co_return;

  try {
    co_await Api().PostDataToServer(Subdirectory::FinishAds / id / EnumName(video.adsType), video.requestStr,
                                    video.onUserEarnedReward);
  } catch (const std::exception& error) {
    // The error goes no further than the log, so the view below is booked even when the post
    // failed.
    Log::Error("On User Earn Reward Fail!!! {}", error.what());
  }
  OnWatchAdsCompleted(video.adsType);
}

void AdsController::OnWatchAdsCompleted(AdsTypeEnum adsType) {
  if (AdsData* views = FindAdsData(adsType)) {
    ++views->adsCount;
    views->adsTimeStamp = ServerSeconds();
  }
  // Stands outside the test above, so a type without a record is reported too.
  Config().CompleteAds(EnumName(adsType));
}

int AdsController::GetAdsCooldown(AdsTypeEnum adsType) {
  // The cast drops the fraction: 150 seconds left give 2 minutes, while 30 seconds give 0, which
  // is raised to 1.
  return std::max(1, static_cast<int>(CooldownLeft(adsType) / kSecondsPerMinute));
}

void AdsController::ResetAdsCount(AdsTypeEnum adsType) {
  if (AdsData* views = FindAdsData(adsType)) views->adsCount = 0;
}

AdsData* AdsController::FindAdsData(AdsTypeEnum adsType) {
  return adsDataCollection ? adsDataCollection->Find(EnumName(adsType)) : nullptr;
}

double AdsController::CooldownLeft(AdsTypeEnum adsType) {
  const AdsData* views = FindAdsData(adsType);
  const double lastView = views ? views->adsTimeStamp : 0;
  // Viewed at 1000 with a cooldown of 300, a type has 200 seconds left at 1100 and -1 at 1301. A
  // type without a record counts as viewed at 0.
  return lastView + Config().GetAdsSettingByName(EnumName(adsType))->adsCooldown - ServerSeconds();
}

bool AdsController::CanShowIntersAds(AdsFullPosition position) {
  // While the ad-free video cannot be offered, because it was just watched or is used up, the player is left in peace.
  if (!adsFullCondition || !CanShowAds(AdsTypeEnum::no_interstitial) || User().IsExemptFromInterstitials())
    return false;
  // The gate comes last because asking it moves a counter; a chance refused above is not counted.
  return gate.Ask(*adsFullCondition, {User().nextChapter, User().nextLevel}, position, Time::Now());
}

void AdsController::ShowInterstitial(Action onIntersAdsClosed) {
  if (Mediation().IsInterstialAdReady()) {
    Mediation().OnShowInterstialAd(std::move(onIntersAdsClosed));
  } else if (onIntersAdsClosed) {
    onIntersAdsClosed();
  }
  ++interstitialDisplayedCount;
  ResetTimeStamp();
}

void AdsController::OfferInterstitial(AdsFullPosition position, Action then) {
  if (CanShowIntersAds(position)) {
    ShowInterstitial(std::move(then));
  } else if (then) {
    then();
  }
}

void AdsController::ResetTimeStamp() { gate.StampTime(Time::Now()); }

}  // namespace qm
