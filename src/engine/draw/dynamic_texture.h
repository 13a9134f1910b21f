#pragma once

#include <optional>

#include "engine/draw/shelf_packer.h"
#include "engine/draw/texture.h"

namespace qm {

/// Room for bitmaps that are made while the game runs: the glyphs. It lies on the atlas page of the interface, so that
/// texts and the panels behind them go out in one draw call. The room is never given back: make one and keep it.
class DynamicTexture {
 public:
  /// As much as the page has to spare; a larger one gets a texture to itself.
  static constexpr Texels kUsualSize{4096, 768};

  explicit DynamicTexture(Texels size = kUsualSize);

  /// Finds the bitmap a place, with a margin. Nothing when the texture is full.
  std::optional<TextureRegion> Add(Bitmap bitmap);
  /// Makes room again. The regions handed out so far are void.
  void Clear();

 private:
  Texture* texture;
  Texels corner, size;
  ShelfPacker packer;
};

}  // namespace qm
