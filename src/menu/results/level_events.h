#pragma once

#include <string_view>

/// Tells the tracking service how the current lane battle ended. For a tester nothing is sent and nothing is counted.
namespace qm::LevelEvents {

/// A win of the player's frontier level is also reported as a first win, with the attempts that it took.
void ReportWin();
/// A loss at the frontier counts as one of those attempts, in a preference named after the level.
void ReportLoss();
/// Counts one attempt at the level of that name.
void SetIsFirstWinState(std::string_view levelName);
void ReportQuit();

}  // namespace qm::LevelEvents
