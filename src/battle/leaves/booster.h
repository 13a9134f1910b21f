#pragma once

#include "data/records/player/booster_data.h"
#include "engine/scene/component.h"

namespace qm {

/// A button of the hud that costs leaves.
class Booster : public Component {
 public:
  using OnUseBoosterCallBack = Signal<const BoosterData&>;
  /// Any booster was used. The battle's `BoosterController` listens, and takes the cost.
  static inline OnUseBoosterCallBack onUseBoosterCallBack;

  /// Null when the server knows no booster of this type.
  virtual void SetupData(std::shared_ptr<BoosterData> data) = 0;
  /// Needs a record, and does not ask whether the leaves suffice.
  virtual void UseBooster() { onUseBoosterCallBack.Emit(*boosterData); }
  /// The player now holds that many leaves.
  virtual void UpdateLeaf(int quantity) = 0;
  virtual bool HasUnlock() const { return hasUnlock; }

 protected:
  BoosterTypeEnum boosterTypeEnum = BoosterTypeEnum::angrymode;
  std::shared_ptr<BoosterData> boosterData;
  int leafQuantity = 0;
  bool hasUnlock = false;
};

}  // namespace qm
