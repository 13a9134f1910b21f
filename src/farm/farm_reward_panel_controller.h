#pragma once

#include <deque>

#include "menu/results/reward_panel_controller.h"

namespace qm {

/// The reward panel of the farm's scenes. It shows and doubles rewards as the menu's does, and on the claim books each
/// into the client's copy through the farm's resource bar, raising no badge. A reward that arrives while another is
/// shown waits for that one's claim, with its own callback.
class FarmRewardPanelController : public RewardPanelController {
 public:
  static void Describe(Schema<FarmRewardPanelController>& schema);

  void InitData(RecordList<TypeValueData> entries, std::shared_ptr<X2RewardAdsData> offer, Action onClaimed) override;
  void OnClaim() override;

 private:
  struct Waiting {
    RecordList<TypeValueData> entries;
    std::shared_ptr<X2RewardAdsData> offer;
    Action onClaimed;
  };
  std::deque<Waiting> waiting;
};

/// Books one farm reward. The farm's own kinds (gold, gems, tokens, water and spin turns) go through the farm manager
/// and its bar, and only while one exists; the others go into the caches as the menu's panel books them.
void BookFarmReward(const TypeValueData& entry, int multiple);

}  // namespace qm
