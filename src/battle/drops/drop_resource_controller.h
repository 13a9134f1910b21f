#pragma once

#include "engine/scene/component.h"

namespace qm {

/// A pooled `Image` of a resource that flies along a curve to a point, shrinking, and goes back to the pool.
class DropResourceController : public Component {
 public:
  /// `action` runs on arrival, and may be empty.
  void InitData(std::string_view resourceType, Vec2 targetPos, Action action);

 private:
  Routine Fly(Vec2 targetPos, Action action);
};

}  // namespace qm
