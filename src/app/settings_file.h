#pragma once

#include <filesystem>

#include "core/settings.h"

namespace qm {

/// Reads a settings file; an absent key keeps its default. Throws, with one line that names the file and the fault,
/// when the file is unreadable or holds an unknown key or an unusable value.
Settings ReadSettingsFile(const std::filesystem::path& path);

}  // namespace qm
