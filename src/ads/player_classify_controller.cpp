/*
 * Picks the interstitial conditions for the player's segment from a remote or built-in table and
 * passes them to the advert controller, which refuses interstitials until it has them.
 */
#include "ads/player_classify_controller.h"

#include "ads/ads_controller.h"
#include "data/app_services_controller.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"

namespace qm {

QM_COMPONENT(PlayerClassifyController);

void PlayerClassifyController::OnStart() {
  if (instance) return;
  instance = this;
  GetNode().SurviveSceneLoads();
}

void PlayerClassifyController::LoadData() {
  auto table = TryFromJson<AdsClassifyData>(AppServicesController::LoadAdsClassifyData());
  // An empty table must not get through: the clamp below needs an upper bound of at least 1.
  if (!table || table->adsFullConditions.empty()) {
    Log::Warning("The remote advert segments cannot be read; the built-in ones apply");
    table = FromJson<AdsClassifyData>(kAdsClassifyData.builtIn);
  }
  adsClassifyData = *table;
  Ads().InitAds(GetAdsFullCondition());
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
  const auto& conditions = adsClassifyData.adsFullConditions;
  // Segments count from 1 and the vector from 0: with 5 entries, segment 0 gives index 0 and
  // segment 9 gives index 4.
  return conditions.at(std::clamp(User().userType, 1, static_cast<int>(conditions.size())) - 1);
}

}  // namespace qm
