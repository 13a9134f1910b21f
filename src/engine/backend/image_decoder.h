#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace qm {

/// The whole of a PNG or JPEG file, stretched to that size. Nothing for any other bytes.
std::optional<Bitmap> DecodeImage(std::string_view file, Texels size);

}  // namespace qm
