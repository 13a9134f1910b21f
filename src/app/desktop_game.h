#pragma once

#include <filesystem>
#include <string>

#include "core/settings.h"

namespace qm {

struct DesktopOptions {
  Settings settings;
  std::filesystem::path dataFolder;
  std::string deepLink;
};

/// Runs the game in a window until that is closed. Throws, with one line for the player, when it cannot start.
void PlayOnDesktop(DesktopOptions options);

}  // namespace qm
