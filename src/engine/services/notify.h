#pragma once

#include <utility>

#include "engine/scene/guarded.h"

namespace qm {

/// Runs one of the game's callbacks, if it is set. An exception is logged and ends only that callback. The callback
/// is taken by value, so it may replace itself.
template <class Callback, class... Args>
void Notify(Callback callback, Args&&... args) {
  if (callback) Guarded(nullptr, [&] { callback(std::forward<Args>(args)...); });
}

}  // namespace qm
