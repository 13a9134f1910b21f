#pragma once

#include <exception>
#include <utility>

#include "engine/base/log.h"

namespace qm {

/// Runs one of the game's callbacks, if it is set. An exception is logged and ends only that callback. The callback
/// is taken by value, so it may replace itself.
template <class Callback, class... Args>
void Notify(Callback callback, Args&&... args) {
  if (!callback) return;
  try {
    callback(std::forward<Args>(args)...);
  } catch (const std::exception& error) {
    Log::Error("A service's callback failed: {}", error.what());
  }
}

}  // namespace qm
