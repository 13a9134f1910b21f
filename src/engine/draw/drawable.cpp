/*
 * Paints a drawable with its own colour multiplied into the list's tint and its own blend in place
 * of the list's.
 */
#include "engine/draw/drawable.h"

#include "engine/scene/guarded.h"
#include "engine/serial/schema.h"
#include "engine/ui/canvas.h"

namespace qm {

void Drawable::Describe(Schema<Drawable>& schema) {
  schema.Field("color", &Drawable::color)
      .Property("opacity", &Drawable::SetOpacity)
      .Field("blend", &Drawable::blend)
      .Field("sortOrder", &Drawable::sortOrder);
}

void Drawable::Paint(DrawList& list) {
  const DrawList::Scope scope(list);
  list.state.tint *= color;
  list.state.blend = blend;
  // Tested after the multiplication, so a tint already faded to nothing skips Draw too.
  if (list.state.tint.a > 0) Guarded(&GetNode(), [&] { Draw(list); });
}

float Drawable::PixelSize() const { return GetNode().GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit; }

}  // namespace qm
