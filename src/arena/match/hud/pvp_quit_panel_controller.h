#pragma once

#include "data/records/modes/pvp_level_data.h"
#include "engine/scene/component.h"

namespace qm {

/// The arena's pause panel, which does not pause: the match goes on behind it. Giving up sends a forfeit and leaves for
/// the menu at once; after the result has gone out, it only leaves.
class PvpQuitPanelController : public Component {
 public:
  static void Describe(Schema<PvpQuitPanelController>& schema);

  void OnShow();
  /// Continue.
  void OnHide();
  /// Give up.
  void BacktoHome();
  /// Sends the forfeit, unless a result has gone out, and does not wait for the answer.
  void SubmitResultTask();

 private:
  Ref<Node> panel;
};

/// The forfeit of a match: a loss with no plants and no kills.
PvpEndGameResultData ForfeitOf(std::string pvpId, std::string seasonId);

}  // namespace qm
