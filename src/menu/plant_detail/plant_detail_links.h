// What the plant detail screen asks of the features that equip and evolve a plant.
#pragma once

#include <memory>

#include "engine/base/signal.h"

namespace qm {

struct PlantData;

class OrbSlotView {
 public:
  virtual void InitOrbSlot(std::shared_ptr<PlantData> plant) = 0;

 protected:
  ~OrbSlotView() = default;
};

class PetSlotView {
 public:
  virtual void InitSlot(std::shared_ptr<PlantData> plant) = 0;

 protected:
  ~PetSlotView() = default;
};

/// The popup in which a plant at its highest level gains a star.
class EvolveDialog {
 public:
  virtual void InitData(std::shared_ptr<PlantData> plant) = 0;

  /// What hears of a success: the plant's new record.
  using OnSuccessfullyEvolvePlant = Signal<std::shared_ptr<PlantData>>;
  /// Belongs to the class and outlives every panel; its subscribers remove themselves.
  static inline OnSuccessfullyEvolvePlant onSucceessfullyEvolvePlant;

 protected:
  ~EvolveDialog() = default;
};

}  // namespace qm
