#pragma once

#include "engine/ui/hit_area.h"
#include "engine/ui/image_fill.h"

namespace qm {

/// How a picture takes to a rectangle of other proportions.
enum class ImageMode {
  Stretch,  ///< Nine-sliced if the picture has slice insets.
  Contain,  ///< Whole, as large as fits.
  Cover,    ///< Filling it, cut at two sides: for backdrops.
};

/// A picture in its node's rectangle; without one, plain colour. A node that its file gives no size takes the
/// picture's.
class Image : public HitShape {
 public:
  static void Describe(Schema<Image>& schema);

  const Picture& GetPicture() const { return picture; }
  void SetPicture(Picture value) { picture = value; }
  void SetPicture(std::string_view id) { picture = Picture(id); }

  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }
  /// Greys it on behalf of a button, leaving its own setting alone.
  void SetLooksDisabled(bool value) { looksDisabled = value; }

  Fill GetFill() const { return fill; }
  float FillAmount() const { return amount; }
  /// A sliced bar keeps its rounded end; any other picture is cut.
  void SetFillAmount(float value) { amount = std::isnan(value) ? 0 : Clamp01(value); }

  void SetBlocksInput(bool value) { blocksInput = value; }
  bool Covers(Vec2 point) const override { return blocksInput && GetNode().LocalRect().Contains(point); }

 private:
  void Draw(DrawList& list) override;
  void DrawSweep(DrawList& list, const TextureRegion& region, const Rect& rect) const;
  void SizeIfUnsized();

  Picture picture;
  ImageMode mode = ImageMode::Stretch;
  Fill fill = Fill::None;
  float amount = 1;
  float borderScale = 1;
  bool grey = false, looksDisabled = false;
  bool blocksInput = true;
};

}  // namespace qm
