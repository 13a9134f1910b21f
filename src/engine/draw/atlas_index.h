#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/bitmap.h"

namespace qm {

/// What the baker knows of one picture, or of one slot of a skin.
struct BakedPicture {
  /// In canvas pixels. The pivot is measured from the bottom left.
  Vec2 size{0}, pivot{0};
  Insets slice;
  /// Its place in the atlas, which includes a border of one texel that repeats the picture's edge.
  int page = 0;
  Texels corner{0}, texels{0};
  /// Where its compressed pixels lie in the pixel file.
  std::uint32_t offset = 0, length = 0;
};

/// One named group of a skin's SVG.
struct BakedGroup {
  std::string name;
  /// The named group around it; empty at the top.
  std::string parent;
  /// In SVG coordinates.
  std::optional<Vec2> pivot;
  bool additive = false;
  bool hidden = false;
};

/// The table of contents that the baker writes beside the pixels.
struct AtlasIndex {
  static constexpr std::string_view kIndexFile = "atlas.index";
  static constexpr std::string_view kPixelFile = "atlas.pixels";
  static constexpr int kInterfacePage = 0;
  /// Narrower pages hold a single large picture.
  static constexpr int kSharedPageWidth = 4096;
  static constexpr int kTallestSharedPage = 8192;

  struct Page {
    Texels size{0};
  };

  /// The keys of a skin and of its slots' pictures. A slot's pivot is the top left corner of the skin's SVG.
  static std::string SkinId(std::string_view skeleton, std::string_view skin);
  static std::string SlotId(std::string_view skinId, std::string_view slot);

  std::string Encode() const;
  /// Throws std::runtime_error for bytes that `Encode` did not write.
  static AtlasIndex Decode(std::string_view bytes);

  std::vector<Page> pages;
  std::map<std::string, BakedPicture, std::less<>> pictures;
  /// The groups of each skin, in drawing order.
  std::map<std::string, std::vector<BakedGroup>, std::less<>> skins;
};

std::string CompressPixels(const Bitmap& bitmap);
/// Nothing for damaged bytes.
std::optional<Bitmap> ExpandPixels(std::string_view bytes, Texels size);

}  // namespace qm
