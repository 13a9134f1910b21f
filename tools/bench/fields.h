#pragma once

#include <functional>
#include <string>

#include "tools/driver/session.h"

namespace qm::bench {

/// A scene of play made ready to be measured, and kept so: what is on it neither dies nor ends while it is measured.
struct Field {
  /// As the figures name it.
  std::string name;
  /// Enters the scene and fills it.
  std::function<void(driver::Session&)> enter;
  /// Tops up what has gone, once a second of play.
  std::function<void()> keep;
};

/// Level 1-1 with the new player's four plants, whose waves never come: only that many enemies, placed on its lanes.
Field BattleField(int enemies);
/// A free arena match of the veteran whose waves and clock never come to an end: that many enemies on each side's
/// lanes, in sight of its plants, and the automatic opponent playing.
Field ArenaField(int enemiesPerSide);
/// The veteran's farm with all six slots open and growing, and a zombie at each.
Field FarmField();

}  // namespace qm::bench
