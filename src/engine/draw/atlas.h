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
  /// The pictures of the shared pages, and whatever is made while the game runs, lie on textures of this many rows,
  /// the bands, each opened when something is first placed on it, so that no texture ever grows. A software driver
  /// makes one in about 25 ms, where a texture as tall as a page would hold up a frame; a band half as tall would hold
  /// too little of a battle's pictures, which would then be drawn from two bands in turn, a draw call for each change.
  static constexpr int kBandRows = 2048;
  /// When the newest band has fewer rows than this left, the next is opened ahead, so that its texture can be made
  /// while a scene loads rather than in a frame of play: the menu's first screens take about as many.
  static constexpr int kAheadRows = 1024;

  struct Place {
    Texture* texture = nullptr;
    Texels corner{0};
  };

  /// What the build baked. Throws std::runtime_error when that is missing or damaged.
  static Atlas& Baked();

  const AtlasIndex& Index() const { return index; }
  TextureRegion Region(const BakedPicture& picture, Picture::Variant variant);
  /// Free room on a band, the newest with room first, or else on a new one. What a band cannot hold gets a texture of
  /// its own.
  Place Reserve(Texels size);
  /// On the band of `near` where it has room, so that what is drawn together stays together.
  Place Reserve(Texels size, const Texture* near);
  /// Room for all of them on one band, for what is drawn together; each apart when no band holds them all.
  std::vector<Place> Reserve(std::span<const Texels> sizes);
  /// The textures of the bands, once the next has been opened ahead where the newest is nearly full: for a window to
  /// make while it has time, during a scene load, so that a frame of play seldom has to.
  std::vector<const Texture*> Bands();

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
  Bitmap LoadPixels(const BakedPicture& picture);

  AtlasIndex index;
  /// Read at an offset, which the window's helper threads do all at once.
  int pixelFile = -1;
  /// The large pictures' pages, the bands and the textures of their own, in the order in which they were added.
  std::deque<Page> pages;
  /// The page that holds each large picture; nothing for a shared page.
  std::vector<Page*> pageOf;
  std::vector<Page*> bands;
  /// Opened by `Bands`, and one of `bands` once something is placed on it.
  Page* ahead = nullptr;
  /// The slots of each skin, and the skin of each slot's pixels.
  std::map<std::string, std::vector<const BakedPicture*>, std::less<>> skins;
  std::unordered_map<std::uint32_t, const std::vector<const BakedPicture*>*> skinOf;
  /// By the offset of the pixels, which equal pictures share, and then by variant.
  std::unordered_map<std::uint32_t, std::array<TextureRegion, 3>> regions;
};

}  // namespace qm
