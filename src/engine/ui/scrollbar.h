#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace qm {

/// A track with a handle, which fills the track's breadth. It runs along its node's longer side.
class Scrollbar : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema<Scrollbar>& schema);

  /// Places the handle: `value` is 0 at the top or left and 1 at the other end, `size` its share of the track.
  void Show(float value, float size);

  /// The player moved the handle.
  Signal<float> onValueChanged;

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  int Axis() const;
  float ShareAt(const PointerEvent& event) const;

  Ref<Node> handle;
  float start = 0, length = 1;
  /// How far from its start the handle is held, as a share of the track.
  float grip = 0;
};

}  // namespace qm
