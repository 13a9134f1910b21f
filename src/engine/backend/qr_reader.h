#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qm {

/// The text of the first QR code in a picture file; nothing when there is none, or the file is no picture.
std::optional<std::string> ReadQrCode(const std::filesystem::path& picture);

}  // namespace qm
