#pragma once

#include "engine/draw/drawable.h"

namespace qm {

/// A picture in the world, standing on its pivot. Given a size it is stretched around that pivot, keeping the borders
/// of a picture that has slice insets.
class Sprite final : public Drawable {
 public:
  static void Describe(Schema<Sprite>& schema);

  Picture GetPicture() const { return picture; }
  void SetPicture(Picture value) { picture = value; }

  /// In the node's own units; the picture's own size until one is set.
  Vec2 Size() const { return size.value_or(picture.Size() * PixelSize()); }
  void SetSize(Vec2 value) { size = value; }
  /// What it covers, in the node's own space.
  Rect Bounds() const;

  void SetGrey(bool value) { grey = value; }
  /// Mirrors it about its pivot, and not the node's children.
  void SetFlipX(bool value) { flipX = value; }

 private:
  void Draw(DrawList& list) override;

  Picture picture;
  std::optional<Vec2> size;
  /// From 0 to 1, in place of the picture's own.
  std::optional<Vec2> pivot;
  bool grey = false;
  bool flipX = false;
};

}  // namespace qm
