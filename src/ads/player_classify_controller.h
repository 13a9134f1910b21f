#pragma once

#include "ads/interstitial_gate.h"
#include "data/upward_links.h"
#include "engine/scene/component.h"

namespace qm {

/// Knows how often each segment of players meets interstitials; the server puts a player in a segment. The first one
/// to start lives for the whole run. A remote table that is unreadable or empty gives way to the built-in one.
class PlayerClassifyController : public Component, public PlayerSegments {
 public:
  static Ref<PlayerClassifyController> Instance() { return instance; }

  /// Reads the table, and hands the player's conditions to the advert service.
  void LoadData() override;
  /// A segment outside the table counts as the nearest one in it. Needs `LoadData`.
  const AdsFullCondition& GetAdsFullCondition() const;

 private:
  void OnStart() override;

  static inline Ref<PlayerClassifyController> instance;
  AdsClassifyData adsClassifyData;
};

}  // namespace qm
