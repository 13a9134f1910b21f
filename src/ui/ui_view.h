#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The base of panels that are told when to appear and to go.
class UIView : public Component {
 public:
  virtual void OnHide() {}
  virtual void OnShow() {}
};

}  // namespace qm
