#pragma once

#include <string>

#include "engine/base/enum_names.h"

namespace qm {

/// What a rewarded video is watched for. The server and analytics know a type by its member's name.
enum class AdsTypeEnum {
  none,
  x2gold,
  energy,
  revival,
  dailymission,
  dailyrewards,
  x2checkin,
  no_interstitial,
  reduce_harvest_time,
  revival_now,
};

/// Where an interstitial is asked for.
enum class AdsFullPosition { pausepopup, winpopup, losepopup };

/// What a reward panel needs to offer its reward doubled for a video.
struct X2RewardAdsData {
  AdsTypeEnum adsType = AdsTypeEnum::none;
  std::string requestStr = "{}";
};

}  // namespace qm
