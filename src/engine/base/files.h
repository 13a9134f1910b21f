#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old contents or the new. Only its owner can read it.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::string_view contents);
/// Adds to the end of the file, which is made for its owner alone if it is missing. Does not wait for the disk.
[[nodiscard]] bool AppendToFile(const std::filesystem::path& path, std::string_view contents);

/// The assets as they are written, and what the build baked from them. Both lie beside the program's folder.
const std::filesystem::path& AssetFolder();
const std::filesystem::path& BakedFolder();

}  // namespace qm
