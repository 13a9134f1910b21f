#pragma once

#include "tools/driver/session.h"

namespace qm::driver {

/// Waits up to that many seconds, for the requests to end and the figures to stop counting, until the menu's top bar,
/// the cached plants, orbs, items, crystals, chests and farm items show what the local server has stored for the player
/// who is logged in.
/// Throws a `StepFailure` that lists each difference when they still do not. At the login it holds at once.
void ExpectBooksBalanced(Session& session, double seconds);

}  // namespace qm::driver
