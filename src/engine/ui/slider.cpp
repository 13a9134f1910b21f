/*
 * Shows a share from 0 to 1 through an image's fill amount and a handle's anchors, after its
 * fields are read and after each SetValue.
 */
#include "engine/ui/slider.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(Slider);

void Slider::Describe(Schema<Slider>& schema) {
  schema.Field("value", &Slider::value).Field("fill", &Slider::fill).Field("handle", &Slider::handle);
  schema.AfterRead(&Slider::Show);
}

void Slider::SetValue(float share) {
  value = Clamp01(share);
  Show();
}

void Slider::Show() {
  if (fill) fill->SetFillAmount(value);
  if (!handle) return;
  Rect anchors = handle->Anchors();
  // For Fill::Right the handle is mirrored: 0.3 puts it at 0.7.
  anchors.min.x = anchors.max.x = fill && fill->GetFill() == Fill::Right ? 1 - value : value;
  handle->SetAnchors(anchors);
}

}  // namespace qm
