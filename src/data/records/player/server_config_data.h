#pragma once

#include <string_view>

#include "data/records/record_list.h"

namespace qm {

/// The allowance of one advert type. The defaults hold for a type that the server does not list.
struct AdsSetting {
  static void Describe(Schema<AdsSetting>& schema);

  /// One view of this kind has been watched.
  void OnCompleteAds() { --adsQuota; }

  std::string adsName = "default";
  int adsQuota = 1;        ///< Views left.
  int adsCooldown = 1800;  ///< Seconds between two views.
  int max = 3;             ///< Views a day.
};

/// The game's numbers and switches, as set on the server.
struct ServerConfigData {
  static void Describe(Schema<ServerConfigData>& schema);

  /// False for a text that names no arena mode.
  bool HasPvpModeEnable(std::string_view pvpMode) const;
  /// The last setting of that name, or else a fresh default one that the list does not keep.
  std::shared_ptr<AdsSetting> GetAdsSettingByName(std::string_view name) const;
  int GetMaxQuota(std::string_view adsName) const { return GetAdsSettingByName(adsName)->max; }
  void CompleteAds(std::string_view adsName) { GetAdsSettingByName(adsName)->OnCompleteAds(); }

  int callBotTime = 10;
  float specialMonsterScaleRate = 1.5f;
  /// Seconds until a dead plant revives by itself.
  int revivalTime = 3600;
  int renamePrice = 50;
  int revivalTimeForAds = 30;
  int revivalTimeForGem = 30;
  int revivalPriceForGem = 25;
  /// The bonus, in percent, on exchanges of the token currency.
  int moxaSale = 0;
  /// Gems for binding a guest account.
  int bonusSyncData = 0;
  int pvpPowerLevelX = 0;
  bool pvpFreeEnable = true;
  bool pvpRareEnable = true;
  bool pvpMythicEnable = true;
  bool pvpLegendEnable = true;
  bool isFarmMaintenance = false;
  RecordList<AdsSetting> adsSettings;
};

}  // namespace qm
