#pragma once

#include "battle/enemies/enemy_bullet.h"

namespace qm {

/// The pooled bubble that a pet puts round a plant. Shots at that plant burst on it.
class PetShield : public Component, public PlantShield {
 public:
  /// Also makes the bubble face the way that the plant does.
  void SetPlant(Ref<PlantController> value);
  bool IsShieldOfPlant(std::string_view plantId) const override;

 private:
  Ref<PlantController> plant;
};

}  // namespace qm
