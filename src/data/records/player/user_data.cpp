/*
 * Registers the player's records and guards access to gold, avatar and energy. The schema gets
 * pointers to the members themselves, private ones included, so reading a record does not pass
 * through the setters. Times stay text in the record and are parsed when asked for.
 */
#include "data/records/player/user_data.h"

#include <algorithm>

#include "core/constants_data.h"
#include "data/records/server_date.h"
#include "engine/serial/schema.h"
#include "engine/services/services.h"

namespace qm {

void GameResultData::Describe(Schema<GameResultData>& schema) {
  schema.Field("pve", &GameResultData::pve).Field("pvp", &GameResultData::pvp);
}

void UserData::Describe(Schema<UserData>& schema) {
  schema.Field("id", &UserData::id)
      .Field("name", &UserData::name)
      .Field("walletAddress", &UserData::walletAddress)
      .Field("energy", &UserData::energy)
      .Field("recuperateEnergyTime", &UserData::recuperateEnergyTime)
      .Field("ticketFree", &UserData::ticketFree)
      .Field("ticket", &UserData::ticket)
      .Field("gem", &UserData::gem)
      .Field("moxa", &UserData::moxa)
      .Field("gmoxa", &UserData::gmoxa)
      .Field("nextLevel", &UserData::nextLevel)
      .Field("nextChapter", &UserData::nextChapter)
      .Field("status", &UserData::status)
      .Field("country", &UserData::country)
      .Field("isBlockchain", &UserData::isBlockchain)
      .Field("changeNameCount", &UserData::changeNameCount)
      .Field("email", &UserData::email)
      .Field("refCode", &UserData::refCode)
      .Field("totalPVP", &UserData::totalPVP)
      .Field("totalPVE", &UserData::totalPVE)
      .Field("isTester", &UserData::isTester)
      .Field("userType", &UserData::userType)
      .Field("x2RewardTime", &UserData::x2RewardTime)
      .Field("lang", &UserData::lang)
      .Field("endTimeX2", &UserData::endTimeX2)
      .Field("win", &UserData::win)
      .Field("lost", &UserData::lost)
      .Field("boosterData", &UserData::boosterData)
      .Field("removeAds", &UserData::removeAds)
      .Field("skipInterstitials", &UserData::skipInterstitials)
      .Field("gold", &UserData::gold)
      .Field("avatar", &UserData::avatar);
}

void EnergyData::Describe(Schema<EnergyData>& schema) {
  schema.Field("recuperateEnergyTime", &EnergyData::recuperateEnergyTime).Field("energy", &EnergyData::energy);
}

// Reading fills `gold` without `SetGold`, so the floor is applied on the way out too: a received
// -20 shows as 0.
int UserData::Gold() const { return std::max(gold, 0); }

void UserData::SetGold(int amount) { gold = std::max(amount, 0); }

std::string UserData::Avatar() {
  if (avatar && !avatar->empty()) return *avatar;
  std::string chosen = Platform().preferences.GetString(ConstantsData::AVATAR_ID);
  // Only an avatar that is present but empty takes over the device's choice and keeps it. An
  // absent one stays absent, so each call looks the preference up again and follows a later
  // change.
  if (avatar) avatar = chosen;
  return chosen;
}

// An empty or unreadable text gives `kEarliestDateTime`, so a player without a doubled period
// appears to have one that ended long ago.
DateTime UserData::EndTimeX2() const { return ServerDate(endTimeX2); }

// With the limit of 60, an amount of 75 is stored as 60 and -5 as 0.
void EnergyData::SetEnergy(int amount) { energy = std::clamp(amount, 0, MAX_ENERGY); }

}  // namespace qm
