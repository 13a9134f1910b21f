#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/dynamic_texture.h"

namespace qm {

/// A small picture that was not baked with the game, stretched over its node. It draws nothing until it is given one.
class DownloadedImage : public Drawable {
 public:
  /// Takes the bytes of a PNG or JPEG file. False, and no change, for anything else.
  bool Show(std::string_view file);
  bool HasPicture() const { return region.has_value(); }

 private:
  void Draw(DrawList& list) override;

  std::optional<DynamicTexture> room;
  std::optional<TextureRegion> region;
};

}  // namespace qm
