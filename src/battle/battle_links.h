#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace qm {

class PlantController;
struct EndPvERewardData;

// What the battle loop calls without knowing it. The scene file connects them, and any may be absent.

/// Opens, with the game paused, once the server has granted the win.
class BattleWinPanel {
 public:
  virtual void SetupData(std::vector<Ref<PlantController>> plants, std::shared_ptr<EndPvERewardData> rewardData) = 0;

 protected:
  ~BattleWinPanel() = default;
};

/// Opens, with the game paused, once the server has booked the loss.
class BattleLosePanel {
 public:
  virtual void SetupData(std::vector<Ref<PlantController>> plants) = 0;

 protected:
  ~BattleLosePanel() = default;
};

/// Keeps the player's leaves.
class LeafCounter {
 public:
  virtual void AddLeaf(int leafQuantity, Vec2 startPos) = 0;
  /// An enemy was killed.
  virtual void ReducedLeafFallTime() = 0;

 protected:
  ~LeafCounter() = default;
};

}  // namespace qm
