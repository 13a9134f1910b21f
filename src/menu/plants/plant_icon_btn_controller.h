#pragma once

#include "engine/scene/component.h"

namespace qm {

class PlantController;

/// The button of one plant of a battle, with a mark for when that plant has the focus.
class PlantIconBtnController : public Component {
 public:
  static void Describe(Schema<PlantIconBtnController>& schema);

  void SetPlant(Ref<PlantController> value) { plant = std::move(value); }
  void OnFocusPlant() { focusGo->SetActive(true); }
  void Unfocus() { focusGo->SetActive(false); }

 private:
  Ref<PlantController> plant;
  Ref<Node> focusGo;
};

}  // namespace qm
