#pragma once

#include <string>

#include "engine/serial/json_codec.h"

namespace qm {

/// A level event for the tracking service. `ToJson` writes it after the fields that identify this device.
struct LevelTracking {
  std::string name;   ///< The chapter and the level, as in "3_12".
  std::string value;  ///< "start", "win", "lose" or "quit".
};

/// The same for a level's first win.
struct FirstWinTracking {
  std::string name;
  std::string value = "firstwin";
  std::string numstr;  ///< How many attempts it took.
};

template <>
struct JsonCodec<LevelTracking> {
  static Json Write(const LevelTracking& event);
};

template <>
struct JsonCodec<FirstWinTracking> {
  static Json Write(const FirstWinTracking& event);
};

}  // namespace qm
