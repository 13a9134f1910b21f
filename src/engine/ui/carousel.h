#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qm {

/// A position among a number of items, where 2.5 is halfway from the third to the fourth. The player drags it and it
/// snaps to an item, in real time. It moves no nodes: its owner places them in onPositionChanged.
class Carousel : public Component, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<Carousel>& schema);

  void SetTotalCount(int count) { totalCount = count; }
  float ScrollPosition() const { return Wrapped(position); }

  /// Selects the nearest item at once and glides there, in place of a running glide, whose `onArrival` is dropped.
  /// A carousel that wraps takes the shorter way.
  void ScrollTo(float target, float seconds, Ease ease = Ease::Out, Action onArrival = {});

  bool draggable = true;

  Signal<float> onPositionChanged;
  Signal<int> onSelectionChanged;

 private:
  struct Glide {
    float from, to, seconds;
    Ease ease;
    Action onArrival;
    float elapsed = 0;
  };

  void OnCreate() override;
  void OnDisable() override;
  void Update() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { LetGo(); }
  void OnScroll(const PointerEvent& event) override;

  void LetGo();
  void Advance(float deltaTime);
  void MoveTo(float value);
  float Wrapped(float value) const;
  float InRange(float value) const;
  float ItemsAt(const PointerEvent& event) const;

  int totalCount = 0;
  bool wrap = false, vertical = false;
  /// How far a drag goes for one item.
  float itemSpacing = 480;

  float position = 0, lastPosition = 0, velocity = 0;
  /// While a drag is held: the position that it gives at the node's origin.
  std::optional<float> dragOrigin;
  std::optional<Glide> glide;
};

}  // namespace qm
