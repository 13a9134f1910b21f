#pragma once

#include <istream>
#include <string_view>

#include "tools/driver/session.h"

namespace qm::driver {

/// Plays a script to its end, and quits the game. A step that fails, or during which an error is logged that the
/// script did not announce, throws a `StepFailure` that names the line and describes the screen.
void PlayScript(Session& session, std::istream& script, std::string_view name);

/// Plays one line, without minding the log. What it throws also describes the screen.
void PlayLine(Session& session, std::string_view line);

}  // namespace qm::driver
