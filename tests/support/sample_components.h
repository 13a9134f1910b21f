#pragma once

#include "engine/scene/component_registry.h"

namespace qm {

/// A component with a field of each kind, which the templates of tests/assets/templates/samples/ use.
struct Sample : Component {
  static void Describe(Schema<Sample>& schema);
  void Add(int amount) { number += amount; }

  std::string words;
  int number = 0;
  Ref<Node> target;
  Ref<Sample> partner;
  std::vector<Ref<Node>> many;
  Signal<int> poked;
};

struct LoudSample : Sample {};

}  // namespace qm
