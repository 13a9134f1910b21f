#pragma once

#include "battle/items/item_box_controller.h"

namespace qm {

/// Heals a living plant by a share of its maximum health. The three sizes differ only in their item's record.
class HealthItemController final : public ItemBoxController {
  bool Apply(PlantController& plant) override;
};

/// Gives a living plant a share of its mana cap, even when the battle has ended.
class ManaItemController final : public ItemBoxController {
 public:
  /// Counts a use that has no effect.
  void UseItem() { OnUsedItem(); }

 private:
  bool Apply(PlantController& plant) override;
};

/// Brings a dead plant back.
class RevivalItemController final : public ItemBoxController {
  bool CanOffer() const override;
  bool IsTarget(const PlantController& plant) const override;
  bool Apply(PlantController& plant) override;
};

}  // namespace qm
