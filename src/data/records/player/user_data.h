#pragma once

#include <optional>

#include "data/records/player/booster_data.h"
#include "engine/base/date_time.h"

namespace qm {

/// Wins or losses, by mode.
struct GameResultData {
  static void Describe(Schema<GameResultData>& schema);

  int pve = 0;
  int pvp = 0;
};

/// The player's own record: currencies, progress and flags.
struct UserData {
  static void Describe(Schema<UserData>& schema);

  /// Never below 0.
  int Gold() const;
  void SetGold(int amount);
  /// A skin id. A record without one takes the avatar last chosen on this device.
  std::string Avatar();
  void SetAvatar(std::string avatarId) { avatar = std::move(avatarId); }
  bool IsBlockchain() const { return isBlockchain || !walletAddress.empty(); }
  /// Testers are left out of tracking and analytics.
  bool IsTester() const { return isTester; }
  /// When the period of doubled rewards ends.
  DateTime EndTimeX2() const;
  bool IsExemptFromInterstitials() const { return removeAds > 0 || skipInterstitials > 0; }

  std::string id;
  std::string name = "Player";
  std::string walletAddress;
  /// These two are as received; what the menu counts down is `EnergyData`.
  int energy = 10;
  int recuperateEnergyTime = 0;
  int ticketFree = 0;
  int ticket = 0;
  int gem = 0;
  int moxa = 0;
  float gmoxa = 0;
  /// The first level that has not been won.
  int nextLevel = 3;
  int nextChapter = 1;
  std::string status;
  std::string country;
  bool isBlockchain = false;
  int changeNameCount = 0;
  std::string email;  ///< Empty for a guest.
  std::string refCode;
  int totalPVP = 0;
  int totalPVE = 0;
  bool isTester = false;
  int userType = 0;  ///< The advert segment.
  int x2RewardTime = 0;
  std::string lang;
  std::string endTimeX2;
  GameResultData win;
  GameResultData lost;
  BoosterDataConfig boosterData;
  /// Either of these above 0 spares the player interstitials; the first also hides the ad-free offer.
  int removeAds = 0;
  int skipInterstitials = 0;

 private:
  int gold = 0;
  std::optional<std::string> avatar;
};

/// The energy that battles cost, and its refill.
struct EnergyData {
  static void Describe(Schema<EnergyData>& schema);

  static constexpr int MAX_ENERGY = 60;
  /// Seconds of one refill step.
  static constexpr int ENERGY_TIME = 1800;

  int Energy() const { return energy; }
  /// Clamps to 0..MAX_ENERGY.
  void SetEnergy(int amount);

  /// Seconds until the next refill step.
  int recuperateEnergyTime = 0;

 private:
  int energy = 0;
};

}  // namespace qm
