#pragma once

#include "engine/base/math.h"
#include "engine/scene/engine.h"

namespace qm {

/// The size of the window in pixels, as the running engine was last told it. Without a window it is the canvas's.
class Screen final : public System {
 public:
  static Vec2 Size() { return Engine::Get<Screen>().size; }
  static void SetSize(Vec2 pixels) { Engine::Get<Screen>().size = glm::max(pixels, 1.f); }

 private:
  Vec2 size{1920, 1080};
};

}  // namespace qm
