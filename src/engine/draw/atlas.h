#pragma once

#include <deque>
#include <filesystem>
#include <map>

#include "engine/draw/atlas_index.h"
#include "engine/draw/picture.h"
#include "engine/draw/skyline_packer.h"

namespace qm {

/// The baked pictures and the pages that they lie on. Opening it reads the index alone: a picture's pixels reach its
/// page when it is first drawn, so no frame has to decode a whole page. Game code goes through `Picture`.
class Atlas {
 public:
  struct Place {
    Texture* texture = nullptr;
    Texels corner{0};
  };

  /// What the build baked. Throws std::runtime_error when that is missing or damaged.
  static Atlas& Baked();

  const AtlasIndex& Index() const { return index; }
  TextureRegion Region(const BakedPicture& picture, Picture::Variant variant);
  /// Free room on the texture of that baked page, or else on another.
  Place Reserve(int page, Texels size);

 private:
  struct Page {
    Texture texture;
    SkylinePacker spare;
  };

  explicit Atlas(const std::filesystem::path& folder);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  Page& AddPage(Texels size, int usedHeight);
  /// A page as wide as the shared ones, with room for at least that much.
  Page& AddSharedPage(Texels room);
  Bitmap LoadPixels(const BakedPicture& picture);

  AtlasIndex index;
  /// Read at an offset, which the window's helper threads do all at once.
  int pixelFile = -1;
  std::deque<Page> pages;
  /// The page that holds each baked page's pictures.
  std::vector<int> pageOf;
  /// By the offset of the pixels, which equal pictures share, and then by variant.
  std::unordered_map<std::uint32_t, std::array<TextureRegion, 3>> regions;
};

}  // namespace qm
