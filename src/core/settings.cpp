/*
 * Keeps one Settings object, replaced in place, so references taken earlier see new values.
 */
#include "core/settings.h"

#include <utility>

namespace qm {
namespace {
Settings current;
}

const Settings& GameSettings() { return current; }

void SetGameSettings(Settings settings) { current = std::move(settings); }

}  // namespace qm
