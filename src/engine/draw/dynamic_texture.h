#pragma once

#include <vector>

#include "engine/draw/shelf_packer.h"
#include "engine/draw/texture.h"

namespace qm {

/// Room for bitmaps that are made while the game runs: the glyphs. It takes room on the atlas's bands for what it hands
/// out, which the atlas never wipes, a small block at a time, as bitmaps come, so that those bands fill no faster than
/// the glyphs do. Its blocks are never given back: make one and keep it.
class DynamicTexture {
 public:
  /// Large enough for the largest glyph.
  static constexpr Texels kUsualBand{256, 256};

  explicit DynamicTexture(Texels band = kUsualBand);

  /// Finds the bitmap a place, with a margin, in the first block with room, or else in a new one; a bitmap larger than
  /// a block gets one of its own size.
  TextureRegion Add(Bitmap bitmap);
  /// Makes room again in the blocks it has. The regions handed out so far are void.
  void Clear();

 private:
  struct Band {
    Texture* texture;
    Texels corner, size;
    ShelfPacker packer;
  };

  Band& AddBand(Texels size);

  Texels bandSize;
  std::vector<Band> bands;
};

}  // namespace qm
