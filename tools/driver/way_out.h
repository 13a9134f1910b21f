#pragma once

#include "tools/driver/session.h"

namespace qm::driver {

/// Whether the player is free to go anywhere: the menu's tabs, or the login, are within reach of a finger.
bool AtHome();

/// Taps what closes, goes back, leaves or moves on, as a player who wants out would, until `AtHome`. Throws a
/// `StepFailure` when that many seconds go by first: the screen cannot be left.
void Leave(Session& session, double seconds);

}  // namespace qm::driver
