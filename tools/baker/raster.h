#pragma once

#include "tools/baker/svg.h"

namespace qm {

/// The pixels of a drawing, inside a border of one texel that repeats their edge.
struct Raster {
  /// The part of the drawing's texels that is kept, without the border. Empty for a slot that covers nothing.
  Texels corner{0}, size{0};
  std::string compressed;
};

/// Rasterises the drawing, unless the cache folder has it already. Entries are named after their contents and appear
/// in one step, so checkouts and threads can share the folder; one that cannot be written only costs time.
Raster Rasterise(const Drawing& drawing, const std::filesystem::path& cache);

}  // namespace qm
