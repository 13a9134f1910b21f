#pragma once

#include "data/records/player/server_config_data.h"

// What the start data sets going in the tiers above. The scene file of the services connects them.
namespace qm {

class AdvertQuotas {
 public:
  /// Starts the counts and cooldowns afresh.
  virtual void UpdateAdsCollecttion(const RecordList<AdsSetting>& adsSettings) = 0;

 protected:
  ~AdvertQuotas() = default;
};

class PlayerSegments {
 public:
  virtual void LoadData() = 0;

 protected:
  ~PlayerSegments() = default;
};

class TutorialTriggers {
 public:
  /// The account is new: every tutorial is still to come.
  virtual void ResetGameEvent() = 0;
  /// Starts to load the tutorial progress and to arm the tutorials that are still to come.
  virtual void InitiateGameEvent() = 0;
  /// The player has left this account or server: the next login loads the progress anew.
  virtual void ReInit() = 0;

 protected:
  ~TutorialTriggers() = default;
};

}  // namespace qm
