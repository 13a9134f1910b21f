#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/draw/atlas_index.h"
#include "engine/draw/picture.h"
#include "engine/draw/skyline_packer.h"

namespace qm {

/// The baked pictures and the pages that they lie on. Opening it reads the index alone: a picture's pixels reach its
/// page when it is first drawn, so no frame has to decode a whole page. Game code goes through `Picture`.
class Atlas {
 public:
  /// The pictures of the shared pages lie on textures of this many rows at the full detail, the bands, each opened
  /// when something is first placed on it, so that no texture ever grows. At a lower detail a band has as much fewer
  /// rows as its pictures have fewer texels, and holds as many of them. A software driver makes one of the full detail
  /// in about 25 ms, where a texture as tall as a page would hold up a frame; a band half as tall would hold too little
  /// of a match's pictures, which would then be drawn from two bands in turn, a draw call for each change.
  static constexpr int kBandRows = 2048;
  /// The first band, which holds the glyphs, opens with as many rows for pictures below them as the others, and is
  /// made taller, with room for twice as many, during the first scene load that wants the room: one whose pictures
  /// come near its bottom, or that follows a scene which drew from more bands. A screen of the menu with the one under
  /// it draws more pictures than a band holds, and where they lie on two textures with the texts on one of them, every
  /// change between the two in a stack, such as a card's frame, portrait and name, takes a draw call. So the glyphs'
  /// band is the only one of most scenes, while a scene that draws little, such as the login, holds no more than one
  /// band's rows.
  static constexpr int kFirstBandRows = 2 * kBandRows;
  /// When the newest band has fewer rows than this left, at the full detail, the next is made ready ahead, so that its
  /// texture can be made while a scene loads rather than in a frame of play.
  static constexpr int kAheadRows = 1024;
  /// Once there are this many bands, the next is an old one wiped, the one drawn longest ago, so that the pictures of
  /// the screens left behind do not pile up: their place goes to what is drawn now, and they are placed again when they
  /// are next drawn. A band that was drawn in the last frames is kept.
  static constexpr int kMostBands = 3;
  static constexpr int kRestFrames = 60;
  /// What `Reserve` hands out, which is never taken back, lies in a strip this many rows high at the top of a band, or
  /// higher for a taller block, above the pictures, and is never wiped with them: a glyph's blocks are 256 high.
  static constexpr int kKeptRows = 260;

  /// The pictures are baked as sharp as the design's canvas, 1920x1080, shows them. A smaller window shows them
  /// smaller, and holding them sharper than it shows them would only cost memory: each is placed at the first of these
  /// shares of its baked size that is as sharp as the window shows it, a third less at 1280x720.
  static constexpr std::array kDetails{0.5f, 2 / 3.f, 5 / 6.f, 1.f};
  static constexpr float kDesignHeight = 1080;

  struct Place {
    Texture* texture = nullptr;
    Texels corner{0};
  };

  /// What the build baked. Throws std::runtime_error when that is missing or damaged.
  static Atlas& Baked();
  /// The pictures baked into the folder, as `Baked` opens them.
  explicit Atlas(const std::filesystem::path& folder);
  ~Atlas();
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  const AtlasIndex& Index() const { return index; }
  /// Counts a frame that is drawn on a screen of this many pixels. Pictures placed from now on are as sharp as it
  /// shows them; one placed less sharp is placed again when it is next drawn, after the window has grown.
  void NewFrame(Vec2 screen);
  /// What the frame drew from, which is not wiped for a while.
  void Drawn(const Texture* texture);
  /// Wipes the bands of the pictures, once a scene is left, so that those of the next lie together on as few bands.
  /// After a scene that drew from more than one, the glyphs' band is made taller.
  void Forget();
  TextureRegion Region(const BakedPicture& picture, Picture::Variant variant);
  /// Free room in a band's strip for what is never taken back, the first with room, or else in a new strip; what is
  /// larger than half a band gets a texture of its own.
  Place Reserve(Texels size);
  /// On the band of `near` where it has room, so that what is drawn together stays together.
  Place Reserve(Texels size, const Texture* near);
  /// Room for all of them on one band, for what is drawn together; each apart when no band holds them all.
  std::vector<Place> Reserve(std::span<const Texels> sizes);
  /// The textures of the bands, and of the next where the newest is nearly full: for a window to make while it has
  /// time, during a scene load, so that a frame of play seldom has to. Asked during a load only, it makes the glyphs'
  /// band taller where that is the one nearly full.
  std::vector<const Texture*> Bands();

 private:
  struct Page {
    Texture texture;
    /// Where the pictures go.
    SkylinePacker spare;
    /// The strip at the top that holds what `Reserve` handed out, if any.
    std::optional<SkylinePacker> kept;
    /// The last frame that drew something of it, and the last that asked for a picture on it, which it may yet draw.
    int drawn = 0, asked = 0;
  };
  struct Spot {
    Page* page = nullptr;
    Texels corner{0};
  };

  // The bands' own work, in atlas_bands.cpp.

  /// Room for pictures, which the atlas may take back.
  std::vector<Spot> Fit(std::span<const Texels> sizes);
  /// All of them on the page, by the packer, or nothing.
  static std::vector<Spot> Together(SkylinePacker& packer, Page& page, std::span<const Texels> sizes);
  /// The bands, in use and wiped.
  std::vector<Page*> Pages() const;
  /// A texture of its own, with the white corner above the place.
  Spot Alone(Texels size);
  /// A wiped band, or once there are `kMostBands` the one drawn longest ago unless it was drawn lately, or else a new
  /// one, as the newest band.
  Page& NextBand();
  Page& NewBand();
  /// The band of the glyphs, the first to keep a strip, if there is one yet.
  Page* GlyphsBand() const;
  /// Rows of the glyphs' band once it is made taller, at the detail of what is placed now.
  int TallRows() const;
  /// Makes the glyphs' band taller, once, where it is not yet: what it holds stays where it is.
  void Lengthen(Page& glyphs);
  /// A strip at the top of a band that holds nothing yet, for blocks as tall as this or less, with the pictures below.
  static void Carve(Page& band, int tallest);
  /// Forgets the pictures on it and clears it.
  void Wipe(Page& band);
  /// Rows of a band at the full detail, at the detail of what is placed now.
  int Shared(int rows) const;
  /// With its white corner, and room below it.
  Page& AddPage(Texels size);
  /// The picture's texels at a detail, with its border.
  static Texels TexelsAt(const BakedPicture& picture, float detail);
  Bitmap LoadPixels(const BakedPicture& picture, float detail);

  AtlasIndex index;
  /// Read at an offset, which the window's helper threads do all at once.
  int pixelFile = -1;
  /// The bands and the textures of their own, in the order in which they were added. A texture outlives what it holds,
  /// for a window may still have its copy.
  std::deque<Page> pages;
  /// The bands in use, the newest last, and those that are wiped and hold no pictures, the next first.
  std::vector<Page*> bands, wiped;
  float detail = 1;
  int frame = 0;
  /// The slots of each skin, and the skin of each slot's pixels.
  std::map<std::string, std::vector<const BakedPicture*>, std::less<>> skins;
  std::unordered_map<std::uint32_t, const std::vector<const BakedPicture*>*> skinOf;
  struct Placed {
    TextureRegion region;
    Page* page = nullptr;
    /// Nothing is placed at none.
    float detail = 0;
  };
  /// By the offset of the pixels, which equal pictures share, and then by variant.
  std::unordered_map<std::uint32_t, std::array<Placed, 3>> regions;
};

}  // namespace qm
