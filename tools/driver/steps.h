#pragma once

#include <span>

#include "tools/driver/script.h"
#include "tools/driver/session.h"

namespace qm::driver {

/// Carries out one line of a script, already split. Throws `StepFailure`.
void RunStep(Session& session, std::span<const Word> words);

}  // namespace qm::driver
