#pragma once

#include <vector>

#include "engine/serial/markup.h"

namespace qm {

/// A node of a scene or template file with its templates, parameters, styles and overrides worked in: all that is left
/// is to make the objects and read their fields.
struct Blueprint {
  /// The node's own attributes.
  Element node;
  std::vector<Element> components;
  std::vector<Blueprint> children;
  /// The copies of files in which this node was written: one, and more for the root of a nested template.
  std::vector<int> scopes;
  /// Whether the children that a template is given go here.
  bool isSlot = false;

  std::string_view Name() const { return node.Value("name"); }
};

/// Expands a file's root element. Throws AssetError.
Blueprint ExpandBlueprint(const Element& root);

}  // namespace qm
