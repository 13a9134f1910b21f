#pragma once

#include "engine/scene/component.h"

namespace qm {

/// The sides of its node that a layout or a text sets to its preferred size.
enum class Fit { None, Width, Height, Both };

inline bool FitsAxis(Fit fit, int axis) { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

/// Where something stands in its box, from (0, 0) at the bottom left to (1, 1) at the top right. Scene files write
/// "center", "left", "top", "bottom-right" and so on.
struct Alignment {
  Vec2 share{0.5f};
};
struct FieldSource;
void ReadField(const FieldSource& source, Alignment& value);

/// The side of a component that sizes its node or places its children. It is asked to in the frame's layout step,
/// and only after the node's size or its children have changed.
class Arranger {
 public:
  /// The size that its content asks for.
  virtual Vec2 PreferredSize() const = 0;

 protected:
  ~Arranger() = default;

  virtual void Arrange() = 0;
  /// Has it arranged for as long as the component, which is this object, stays enabled.
  void KeepArranged(Component& self);
  /// Gives the node its preferred size on the sides that fit.
  void FitNode(Node& node, Fit fit) const;

 private:
  friend class LayoutSystem;

  bool watched = false;
  std::optional<unsigned> arrangedRevision;
};

/// Lays out the node and everything below it now, active or not, so that sizes and positions can be read.
void RebuildLayout(const NodeRef& root);

/// What the node's layout or text asks for; without one, its size.
Vec2 PreferredSize(const NodeRef& node);

}  // namespace qm
