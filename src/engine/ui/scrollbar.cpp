/*
 * Converts between a scroll position and a handle's place on its track. Show sets start and
 * length, and a press or drag uses them to turn the pointer into a value. That value is only
 * emitted; the handle itself moves when Show is called.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/hit_area.h"

namespace qm {
namespace {

constexpr float kShortestHandle = 0.08f;

}  // namespace

QM_COMPONENT(Scrollbar);

void Scrollbar::Describe(Schema<Scrollbar>& schema) { schema.Field("handle", &Scrollbar::handle); }

void Scrollbar::OnCreate() { HitArea::Of(GetNode()); }

void Scrollbar::Show(float value, float size) {
  length = std::clamp(size, kShortestHandle, 1.f);
  start = Clamp01(value) * (1 - length);
  handle->SetAnchors(Axis() == 0 ? Rect{{start, 0}, {start + length, 1}}
                                 : Rect{{0, 1 - start - length}, {1, 1 - start}});
  handle->SetSizeDelta(Vec2(0));
  handle->SetAnchoredPosition(Vec2(0));
}

// A press on the handle keeps the point where it is held; elsewhere the handle's middle is taken
// to the pointer.
void Scrollbar::OnPointerDown(const PointerEvent& event) {
  grip = ShareAt(event) - start;
  if (grip >= 0 && grip <= length) return;
  grip = length / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has nowhere to go, and 1 - length would divide by 0.
  if (length < 1) onValueChanged.Emit(Clamp01((ShareAt(event) - grip) / (1 - length)));
}

int Scrollbar::Axis() const { return GetNode().Size().x > GetNode().Size().y ? 0 : 1; }

float Scrollbar::ShareAt(const PointerEvent& event) const {
  const Rect track = GetNode().LocalRect();
  const Vec2 share = (event.In(GetNode()) - track.min) / track.Size();
  return Axis() == 0 ? share.x : 1 - share.y;
}

}  // namespace qm
