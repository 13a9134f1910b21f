#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The marker behind the selected cell of a list: the template cards/selection. Once it is hidden, also along with its
/// cell, it stays so until it is placed again.
class SelectPlantIcon : public Component {
 public:
  void OnSelect(const NodeRef& parent, int index);
  /// For a list that recycles its cells, whenever it fills one: the marker goes to the cell of the selected index.
  void SetPosition(const NodeRef& parent, int index);

 private:
  void OnDisable() override { SetActive(false); }

  int currentndex = 0;
};

}  // namespace qm
