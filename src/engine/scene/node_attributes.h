#pragma once

#include "engine/scene/node.h"
#include "engine/serial/markup.h"

namespace qm {

/// Gives a node the name, switch and placement that its element describes. Throws AssetError.
void ReadNodeAttributes(const Element& element, Node& node);

}  // namespace qm
