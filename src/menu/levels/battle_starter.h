#pragma once

#include "engine/scene/template.h"
#include "ui/guards.h"

namespace qm {

/// A wish to fight one level.
struct BattleAttempt {
  int chapter = 0;
  int level = 0;
  int teamPower = 0;
  /// Unset when the level's record is unknown; there is no power warning then.
  std::optional<int> enemyPower;
  /// Whether the level in the server's answer is given `chapter` in place of its own.
  bool overridesChapter = false;
};

/// What lies behind a play button: the checks before a lane battle, the start request and the change of scene. The
/// level details and quick play each have one. A refusal is shown to the player and changes nothing.
class BattleStarter : public Component {
 public:
  static void Describe(Schema<BattleStarter>& schema);

  bool AcceptTap() { return tapGuard.Accept(); }
  /// Checks the energy, the lineup, the chapter and the power, in that order, and then starts.
  void Play(const BattleAttempt& attempt);
  /// Sends the request without those checks, unless one is under way.
  Task<> StartGame(BattleAttempt attempt);
  /// Lets the next start through, whatever is under way.
  void Reset() { isStarting = false; }

 private:
  void WarnOfPower(const BattleAttempt& attempt, int enemyPower);
  void OnStartAnswer(const BattleAttempt& attempt, const std::string& answer);

  Template powerWarningPanel;
  TapGuard tapGuard{0.3};
  bool isStarting = false;
};

/// The power of the lane-battle lineup.
int LineupPower();

}  // namespace qm
