#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace qm {

/// The overlay of the guided first match, as the brains see it: it stops the match over a brain or a throw button,
/// where that stands, and runs `action` at the player's tap. A scene has at most one.
class BrainTutorial {
 public:
  virtual void ShowCollectBrainLayer(const NodeRef& brain, std::function<void()> action) = 0;
  virtual void ShowThrowEnemyLayer(const NodeRef& button, std::function<void()> action) = 0;

 protected:
  ~BrainTutorial() = default;
};

}  // namespace qm
