#pragma once

#include "engine/ui/scrollbar.h"

namespace qm {

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves its content behind a viewport by drag, inertia, wheel and scrollbar, in real time. It does not clip: give the
/// viewport a Mask. A content shorter than the viewport rests at the side of its pivot.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<ScrollView>& schema);

  Node& Content() const { return *content; }
  /// Its own node, unless the file names another.
  Node& Viewport() const { return viewport ? *viewport : GetNode(); }

  /// On each axis 0 at the left or top end and 1 at the other.
  virtual Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return dragging; }

  bool horizontal = false, vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// The seconds that the return from beyond an edge takes.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of the velocity that is left after a second.
  float decelerationRate = 0.135f;
  /// Content units for a notch of the wheel.
  float scrollSensitivity = 90;
  /// Scales how far the content follows a drag beyond an edge.
  float rubberScale = 1;
  Vec2 velocity{0};

  /// The normalised position, after the content moved or changed its size.
  Signal<Vec2> onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override;

  /// A list that makes its cells as they come into view does so here, after every SetContentAnchoredPosition.
  virtual void OnContentMoved() {}
  /// The box of all there is to scroll through, which for such a list is more than the content holds.
  virtual Rect FullBounds() const { return FillingView(BoundsOf(*content)); }

  // Boxes are in the viewport's space.
  Rect ViewBounds() const { return Viewport().LocalRect(); }
  Rect BoundsOf(const Node& node) const;
  /// The box, grown from the side of the content's pivot to be at least as large as the view.
  Rect FillingView(const Rect& bounds) const;
  /// What would bring the content back into range if it stood at that position.
  virtual Vec2 EdgeOffset(Vec2 position) const;

  void SetContentAnchoredPosition(Vec2 position);
  /// Moves the content without disturbing a drag or the inertia.
  void ShiftContent(Vec2 by);
  void SetNormalizedAxis(int axis, float value);

  /// By axis.
  std::array<Ref<Scrollbar>, 2> scrollbars;
  /// Whether a scrollbar is switched off while the content fits.
  std::array<bool, 2> autoHide{true, true};

 private:
  struct Snapshot {
    Vec2 position{0};
    Rect view, content;
    bool operator==(const Snapshot&) const = default;
  };

  void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging = false; }
  void OnScroll(const PointerEvent& event) override;
  void LateUpdate() override;

  bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
  void MoveTo(Vec2 position);
  void Coast(Vec2 offset, float deltaTime);
  void UpdateScrollbars(Vec2 offset);

  Ref<Node> content, viewport;
  bool dragging = false, laidOut = false;
  Vec2 pointerStart{0}, contentStart{0};
  Snapshot previous;
};

}  // namespace qm
