#pragma once

#include "tutorial/framework/game_event.h"

namespace qm {

/// Opens the arena's intro at its level, for a player who has not gone past that level's chapter. It counts as done
/// on this device only: the server counts it once the guided match has been granted.
class PvpIntroTutorial final : public LevelGameEvent {
 public:
  static void Describe(Schema<PvpIntroTutorial>& schema);

 protected:
  bool Holds(const Message& message) const override;

 private:
  bool SavesWhenFired() const override { return false; }
};

}  // namespace qm
