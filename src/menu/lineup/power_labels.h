// The two sides' powers as every screen writes them.
#pragma once

#include <string>

#include "engine/text/format.h"

namespace qm {

inline std::string TeamPowerLabel(int power) { return "BP: " + FormatN0(power); }
inline std::string EnemyPowerLabel(int power) { return "ZP: " + FormatN0(power); }

}  // namespace qm
