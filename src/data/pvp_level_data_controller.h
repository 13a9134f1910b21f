#pragma once

#include "core/singleton.h"
#include "data/records/modes/pvp_mode_data.h"

namespace qm {

/// Carries the chosen arena mode and the player's tickets from scene to scene, for the whole run. The ticket counts
/// mirror the server's: a fresh answer replaces them, and a failed request leaves them as they were.
class PvpLevelDataController : public Singleton<PvpLevelDataController> {
 public:
  /// Asks for the modes and tickets, and gives `modeData`.
  Task<std::shared_ptr<PvpModeData>> GetPvpModeData();

  /// Whether the player holds a ticket for the mode.
  bool CanPlayPvp(PvpModeEnum mode) const;
  /// Books the ticket of a match that the server has granted in the mode of that name, a free one first.
  void UseTicket(std::string_view mode);

  /// Never null.
  std::shared_ptr<PvpModeData> modeData = std::make_shared<PvpModeData>();
  PvpModeEnum currentPvpModeEnum = PvpModeEnum::pvp_free;

 private:
  void OnStart() override { GetNode().SurviveSceneLoads(); }
  /// The count that the mode's next ticket comes from; null for a value that is no mode.
  int* TicketsFor(PvpModeEnum mode) const;
};

inline PvpLevelDataController& PvpLevels() { return *PvpLevelDataController::Instance(); }

}  // namespace qm
