#pragma once

#include "battle/hud/plant_box_controller.h"

namespace qm {

class PlantsList;

/// The battle's hud. It owns the plant boxes, and applies the healing skills that it hears of to their plants.
class BattleHubController : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<BattleHubController>& schema);

  /// Gives each living plant of the roster a box, and hides the boxes that are left.
  void EnablePlantBox(const PlantsList& plantsList);
  bool IsSetupPlantDataDone() const { return isSetupPlantDataDone; }
  /// In the order of the screen.
  const std::vector<Ref<PlantBoxController>>& PlantBoxes() const { return plantBoxes; }

  void Handle(const Message& message) override;

  /// Ends the choice of a plant for an item.
  void CancelUseItem();
  /// Ends the aiming of every skill.
  void CancelUseSkill();
  /// Whether some plant is dead.
  bool CanUseRevivalItem() const;
  void ClarityAllPlantBox();
  void OnClickDisableAllRevivalBtn();

 protected:
  void OnCreate() override;
  /// In the order of their boxes.
  std::vector<Ref<PlantController>> LivePlants() const;

  std::vector<Ref<PlantBoxController>> plantBoxes;

 private:
  Task<> SlideIn();

  bool isSetupPlantDataDone = false;
};

}  // namespace qm
