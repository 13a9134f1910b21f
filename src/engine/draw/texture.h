#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/bitmap.h"

namespace qm {

class Texture;

/// A rectangle of a texture. Without a texture it is plain white.
struct TextureRegion {
  const Texture* texture = nullptr;
  /// The texels of the bottom left corner (`min`) and of the top right one (`max`), which stay where they are when the
  /// texture is made taller.
  Rect texels;

  /// The texel of a point, given as fractions of the region from its bottom left.
  Vec2 At(Vec2 fraction) const { return texels.min + texels.Size() * fraction; }
  TextureRegion Part(const Rect& fractions) const { return {texture, {At(fractions.min), At(fractions.max)}}; }
};

/// What a texture should hold, as a list of patches whose pixels are made only when a window asks for them. A run that
/// draws nothing therefore decodes nothing. The atlas owns every texture.
class Texture {
 public:
  /// The top left corner of every texture is white, so that plain colour joins whichever draw call is open.
  static constexpr int kWhiteCorner = 4;

  struct Patch {
    /// Counts up with every write.
    int serial = 0;
    Texels corner, size;
    /// Safe to call on any thread, beside other patches' makers.
    std::function<Bitmap()> pixels;
    /// It blanks what was written before it, for what comes next: a window that holds the texture sends it, and all
    /// that follows, before it draws from the texture again, or the old pictures would show where the new ones are not
    /// sent yet.
    bool wipe = false;
  };

  explicit Texture(Texels size);

  Texels Size() const { return size; }
  TextureRegion Region(Texels corner, Texels area) const;
  Vec2 WhiteUv() const { return Vec2(kWhiteCorner / 2) / Vec2(size); }

  void Write(Texels corner, Texels area, std::function<Bitmap()> pixels);
  /// Gives it more rows below those it has, which keeps what it holds where it is: a window that holds it makes its
  /// copy anew, and sends it whole before it draws from it again. For a scene load, which has time for that.
  void Lengthen(int rows);
  /// Clears the rows from `fromRow` down to `toRow`, or to the bottom, and all but the white corner from the top. Rows
  /// that were never written since need no clearing, and a window no sending.
  void Wipe(int fromRow = 0, std::optional<int> toRow = std::nullopt);
  /// Nothing was written since it was wiped.
  bool Blank() const { return patches.back().serial == wipe; }
  /// What was written after the patch with this serial; after 0, all that the texture holds.
  std::span<const Patch> PatchesAfter(int serial) const;

 private:
  Texels size;
  std::vector<Patch> patches;
  /// The serial of the white corner that the last wipe wrote.
  int wipe = 0;
};

}  // namespace qm
