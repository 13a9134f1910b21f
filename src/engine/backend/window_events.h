#pragma once

#include <filesystem>
#include <functional>

#include "engine/base/math.h"

namespace qm {

/// What happens to the window itself.
struct WindowEvents {
  std::function<void()> onClose;
  std::function<void(bool focused)> onFocus;
  std::function<void(const std::filesystem::path&)> onFileDropped;
};

/// Empties the desktop's event queue: the mouse, fingers and keys go to `Input`, the rest to `events`. `screenSize` is
/// that of the picture, in pixels.
void PumpEvents(Vec2 screenSize, const WindowEvents& events);

}  // namespace qm
