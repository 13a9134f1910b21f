#pragma once

#include "engine/draw/atlas_index.h"

namespace qm {

/// Makes the pages and gives every picture its place. All that a battle shows shares one page and the interface
/// another, for as long as they fit; a large picture, such as a backdrop, has a page to itself.
void LayOutPages(AtlasIndex& index);

}  // namespace qm
