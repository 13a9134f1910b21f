/*
 * Registers the server's settings and answers two questions from them: whether an arena mode is
 * open, and which advert allowance goes by a name. For a listed advert type the lookup hands out
 * the shared entry itself, so `CompleteAds` lowers the quota that later lookups see.
 */
#include "data/records/player/server_config_data.h"

#include <algorithm>

#include "data/records/modes/pvp_mode_data.h"
#include "engine/serial/schema.h"

namespace qm {

void AdsSetting::Describe(Schema<AdsSetting>& schema) {
  schema.Field("adsName", &AdsSetting::adsName)
      .Field("adsQuota", &AdsSetting::adsQuota)
      .Field("adsCooldown", &AdsSetting::adsCooldown)
      .Field("max", &AdsSetting::max);
}

void ServerConfigData::Describe(Schema<ServerConfigData>& schema) {
  schema.Field("callBotTime", &ServerConfigData::callBotTime)
      .Field("specialMonsterScaleRate", &ServerConfigData::specialMonsterScaleRate)
      .Field("revivalTime", &ServerConfigData::revivalTime)
      .Field("renamePrice", &ServerConfigData::renamePrice)
      .Field("revivalTimeForAds", &ServerConfigData::revivalTimeForAds)
      .Field("revivalTimeForGem", &ServerConfigData::revivalTimeForGem)
      .Field("revivalPriceForGem", &ServerConfigData::revivalPriceForGem)
      .Field("moxaSale", &ServerConfigData::moxaSale)
      .Field("bonusSyncData", &ServerConfigData::bonusSyncData)
      .Field("pvpPowerLevelX", &ServerConfigData::pvpPowerLevelX)
      .Field("pvpFreeEnable", &ServerConfigData::pvpFreeEnable)
      .Field("pvpRareEnable", &ServerConfigData::pvpRareEnable)
      .Field("pvpMythicEnable", &ServerConfigData::pvpMythicEnable)
      .Field("pvpLegendEnable", &ServerConfigData::pvpLegendEnable)
      .Field("isFarmMaintenance", &ServerConfigData::isFarmMaintenance)
      .Field("adsSettings", &ServerConfigData::adsSettings);
}

// Pairs each mode with its own switch, so a value added to `PvpModeEnum` counts as closed until a
// term for it is added here.
bool ServerConfigData::HasPvpModeEnable(std::string_view pvpMode) const {
  const auto mode = ParseEnum<PvpModeEnum>(pvpMode);
  return (mode == PvpModeEnum::pvp_free && pvpFreeEnable) || (mode == PvpModeEnum::pvp_rare && pvpRareEnable) ||
         (mode == PvpModeEnum::pvp_mythic && pvpMythicEnable) || (mode == PvpModeEnum::pvp_legend && pvpLegendEnable);
}

std::shared_ptr<AdsSetting> ServerConfigData::GetAdsSettingByName(std::string_view name) const {
  // Walks the list backwards, so the later of two entries with one name wins: with quotas 3 and
  // then 5, the entry with 5 comes back.
  const auto last = std::ranges::find(adsSettings.rbegin(), adsSettings.rend(), name, &AdsSetting::adsName);
  // `rend()` means that nothing matched; the default made here has a `max` of 3, which is what
  // `GetMaxQuota` then returns.
  return last == adsSettings.rend() ? std::make_shared<AdsSetting>() : *last;
}

}  // namespace qm
