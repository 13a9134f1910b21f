#include "engine/draw/atlas.h"

#include <fcntl.h>
#include <unistd.h>

#include <ranges>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace qm {
namespace {

Bitmap Recolored(Bitmap bitmap, Picture::Variant variant) {
  if (variant == Picture::Variant::Plain) return bitmap;
  for (Pixel& pixel : bitmap.pixels) {
    const auto luminance = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    pixel.r = pixel.g = pixel.b = variant == Picture::Variant::Grey ? luminance : pixel.a;
  }
  return bitmap;
}

}  // namespace

Atlas& Atlas::Baked() {
  static Atlas atlas(BakedFolder());
  return atlas;
}

Atlas::Atlas(const std::filesystem::path& folder)
    : pixelFile(open((folder / AtlasIndex::kPixelFile).c_str(), O_RDONLY | O_CLOEXEC)) {
  const std::optional<std::string> bytes = ReadFile(folder / AtlasIndex::kIndexFile);
  if (!bytes || pixelFile < 0) throw std::runtime_error(fmt::format("{} holds no baked pictures", folder.string()));
  index = AtlasIndex::Decode(*bytes);
  for (const auto& [id, picture] : index.pictures) {
    if (id.find('#') != std::string::npos) skins[id.substr(0, id.rfind('/'))].push_back(&picture);
  }
  for (const std::vector<const BakedPicture*>& slots : skins | std::views::values) {
    for (const BakedPicture* slot : slots) skinOf.emplace(slot->offset, &slots);
  }
}

Atlas::~Atlas() {
  if (pixelFile >= 0) close(pixelFile);
}

void Atlas::NewFrame(Vec2 screen) {
  ++frame;
  const float shown = screen.y / kDesignHeight;
  // A whisker below, or a window of 720 rows would miss two thirds by a rounding.
  const auto* level = std::ranges::find_if(kDetails, [&](float share) { return share >= shown - 1e-3f; });
  detail = level == kDetails.end() ? kDetails.back() : *level;
}

void Atlas::Drawn(const Texture* texture) {
  const auto band = std::ranges::find(bands, texture, [](const Page* page) { return &page->texture; });
  if (band != bands.end()) (*band)->drawn = frame;
}

TextureRegion Atlas::Region(const BakedPicture& picture, Picture::Variant variant) {
  const auto placedOf = [&](const BakedPicture& one) -> Placed& {
    return regions[one.offset][static_cast<size_t>(variant)];
  };
  const auto sharp = [&](const BakedPicture& one) { return placedOf(one).detail >= detail; };
  if (const Placed& placed = placedOf(picture); placed.detail >= detail) {
    placed.page->asked = frame;
    return placed.region;
  }
  const auto write = [&](const BakedPicture& one, const Spot& spot) {
    const Texels texels = TexelsAt(one, detail);
    spot.page->texture.Write(spot.corner, texels, [this, &one, variant, shown = detail] {
      return Recolored(LoadPixels(one, shown), variant);
    });
    spot.page->drawn = frame;
    placedOf(one) = {spot.page->texture.Region(spot.corner + 1, texels - 2), spot.page, detail};
  };
  // A large picture gets a texture of its own, which a window can give up while it is not drawn. One of a shared page
  // takes the next free place on a band when it is first drawn, so that what is drawn together lies together and a
  // band holds only what has been drawn; the slots of a skin, which are drawn together, are placed together on one
  // band.
  const auto alone = [&](const BakedPicture& one) {
    return variant == Picture::Variant::Plain &&
           index.pages[static_cast<size_t>(one.page)].size.x != AtlasIndex::kSharedPageWidth;
  };
  if (alone(picture)) {
    write(picture, Alone(TexelsAt(picture, detail)));
    return placedOf(picture).region;
  }
  std::vector<const BakedPicture*> placed;
  std::vector<Texels> sizes;
  const BakedPicture* const itself[] = {&picture};
  const auto skin = skinOf.find(picture.offset);
  for (const BakedPicture* one : skin == skinOf.end() ? std::span(itself) : std::span(*skin->second)) {
    if (!alone(*one) && !sharp(*one) && std::ranges::find(placed, one->offset, &BakedPicture::offset) == placed.end()) {
      placed.push_back(one);
      sizes.push_back(TexelsAt(*one, detail));
    }
  }
  const std::vector<Spot> spots = Fit(sizes);
  for (size_t i = 0; i < placed.size(); ++i) write(*placed[i], spots[i]);
  return placedOf(picture).region;
}

Atlas::Place Atlas::Reserve(Texels size) { return Reserve(std::span(&size, 1)).front(); }

Atlas::Place Atlas::Reserve(Texels size, const Texture* near) {
  for (Page* page : Pages()) {
    if (&page->texture != near || !page->kept) continue;
    if (const std::optional<Texels> corner = page->kept->Place(size)) return {&page->texture, *corner};
  }
  return Reserve(size);
}

std::vector<Atlas::Place> Atlas::Reserve(std::span<const Texels> sizes) {
  const auto placesOf = [](const std::vector<Spot>& spots) {
    std::vector<Place> places;
    for (const Spot& spot : spots) places.push_back({&spot.page->texture, spot.corner});
    return places;
  };
  const int top = Texture::kWhiteCorner, tallest = std::ranges::max(sizes, {}, &Texels::y).y;
  const Texels band(AtlasIndex::kSharedPageWidth, Shared(kBandRows));
  if (sizes.size() == 1 && (sizes[0].x > band.x || sizes[0].y > band.y / 2)) return placesOf({Alone(sizes[0])});
  for (Page* page : Pages()) {
    if (!page->kept) continue;
    if (std::vector<Spot> spots = Together(*page->kept, *page, sizes); !spots.empty()) return placesOf(spots);
  }
  // A strip at the top of a band that holds nothing else yet, whose pictures then lie below it.
  const auto empty = [&](const Page* page) { return !page->kept && page->spare.UsedHeight() == top; };
  const std::vector<Page*> pages = Pages();
  const auto unused = std::ranges::find_if(pages, empty);
  Page& page = unused != pages.end() ? **unused : NextBand();
  // A wiped one is the next to take pictures.
  if (std::erase(wiped, &page) > 0) wiped.insert(wiped.begin(), &page);
  Carve(page, tallest);
  if (std::vector<Spot> spots = Together(*page.kept, page, sizes); !spots.empty()) return placesOf(spots);
  // More than a strip holds.
  std::vector<Place> places;
  for (const Texels size : sizes) places.push_back(Reserve(size));
  return places;
}

std::vector<Atlas::Page*> Atlas::Pages() const {
  std::vector<Page*> pages = bands;
  pages.insert(pages.end(), wiped.begin(), wiped.end());
  return pages;
}

std::vector<Atlas::Spot> Atlas::Fit(std::span<const Texels> sizes) {
  const Texels band(AtlasIndex::kSharedPageWidth, Shared(kBandRows));
  const int top = Texture::kWhiteCorner;
  if (sizes.size() == 1 && (sizes[0].x > band.x || sizes[0].y > band.y - top)) return {Alone(sizes[0])};
  for (Page* candidate : bands | std::views::reverse) {
    if (std::vector<Spot> spots = Together(candidate->spare, *candidate, sizes); !spots.empty()) return spots;
  }
  Page& next = NextBand();
  if (std::vector<Spot> spots = Together(next.spare, next, sizes); !spots.empty()) return spots;
  // More than a band holds.
  std::vector<Spot> spots;
  for (const Texels size : sizes) spots.push_back(Fit(std::span(&size, 1)).front());
  return spots;
}

std::vector<Atlas::Spot> Atlas::Together(SkylinePacker& packer, Page& page, std::span<const Texels> sizes) {
  SkylinePacker trial = packer;
  std::vector<Spot> spots;
  for (const Texels size : sizes) {
    const std::optional<Texels> corner = trial.Place(size);
    if (!corner) return {};
    spots.push_back({&page, *corner});
  }
  packer = trial;
  return spots;
}

Atlas::Page& Atlas::NextBand() {
  Page* next = nullptr;
  if (!wiped.empty()) {
    next = wiped.front();
    wiped.erase(wiped.begin());
  } else if (std::ssize(bands) >= kMostBands) {
    // The one drawn longest ago, unless it was drawn lately.
    const auto spent = std::ranges::min_element(bands, {}, &Page::drawn);
    if (frame - (*spent)->drawn > kRestFrames && (*spent)->asked != frame) {
      next = *spent;
      bands.erase(spent);
      Wipe(*next);
    }
  }
  if (!next) next = &NewBand();
  next->drawn = frame;
  return *bands.emplace_back(next);
}

Atlas::Page& Atlas::NewBand() {
  // The first has room for the glyphs from the start, which the texts then share with the pictures, and it holds as
  // many pictures as two of the others besides.
  const bool first = std::ranges::none_of(Pages(), [](const Page* band) { return band->kept.has_value(); });
  const int rows = first ? Shared(kFirstBandRows) + kKeptRows - Texture::kWhiteCorner : Shared(kBandRows);
  Page& band = AddPage(Texels(AtlasIndex::kSharedPageWidth, rows));
  if (first) Carve(band, 0);
  return band;
}

void Atlas::Carve(Page& band, int tallest) {
  const int top = Texture::kWhiteCorner;
  const int rows = std::min(std::max(kKeptRows - top, tallest), band.texture.Size().y / 2);
  band.kept.emplace(Texels(band.texture.Size().x, top + rows), top);
  band.spare = SkylinePacker(band.texture.Size(), top + rows);
}

std::vector<const Texture*> Atlas::Bands() {
  const bool nearlyFull =
      bands.empty() || bands.back()->texture.Size().y - bands.back()->spare.UsedHeight() < Shared(kAheadRows);
  if (nearlyFull && wiped.empty() && std::ssize(bands) < kMostBands) wiped.push_back(&NewBand());
  std::vector<const Texture*> textures;
  for (const Page* band : bands) textures.push_back(&band->texture);
  // The next, where it will soon be wanted.
  if (nearlyFull && !wiped.empty()) textures.push_back(&wiped.front()->texture);
  return textures;
}

void Atlas::Forget() {
  for (Page* band : bands) {
    Wipe(*band);
    wiped.push_back(band);
  }
  bands.clear();
  // The next scene's pictures go first beside the glyphs, which its texts are drawn from.
  std::ranges::stable_partition(wiped, [](const Page* band) { return band->kept.has_value(); });
}

void Atlas::Wipe(Page& band) {
  for (std::array<Placed, 3>& variants : regions | std::views::values) {
    for (Placed& placed : variants) {
      if (placed.page == &band) placed = {};
    }
  }
  const int below = Texture::kWhiteCorner + (band.kept ? band.kept->Area().y - Texture::kWhiteCorner : 0);
  band.spare = SkylinePacker(band.texture.Size(), below);
  band.texture.Wipe(band.kept ? below : 0);
  band.drawn = frame;
}

int Atlas::Shared(int rows) const { return static_cast<int>(std::ceil(static_cast<float>(rows) * detail * detail)); }

Atlas::Spot Atlas::Alone(Texels size) {
  const int top = Texture::kWhiteCorner;
  Page& own = AddPage(glm::max(size, Texels(top)) + Texels(0, top));
  return {&own, *own.spare.Place(size)};
}

Atlas::Page& Atlas::AddPage(Texels size) {
  return pages.emplace_back(Page{Texture(size), SkylinePacker(size, Texture::kWhiteCorner)});
}

Texels Atlas::TexelsAt(const BakedPicture& picture, float detail) {
  if (detail == 1) return picture.texels;
  return glm::max(Texels(glm::round(Vec2(picture.texels - 2) * detail)), Texels(1)) + 2;
}

Bitmap Atlas::LoadPixels(const BakedPicture& picture, float detail) {
  std::string bytes(picture.length, 0);
  const bool read = pread(pixelFile, bytes.data(), bytes.size(), picture.offset) == static_cast<ssize_t>(bytes.size());
  std::optional<Bitmap> bitmap = read ? ExpandPixels(bytes, picture.texels) : std::nullopt;
  if (!bitmap) {
    Log::Error("{} is damaged", AtlasIndex::kPixelFile);
    bitmap = Bitmap(picture.texels);
  }
  if (detail == 1) return std::move(*bitmap);
  // The border repeats the edge of the picture, which is shrunk without it.
  const Texels smaller = TexelsAt(picture, detail) - 2;
  return bitmap->Cut(Texels(1), picture.texels - 2).Shrunk(smaller).Cut(Texels(-1), smaller + 2);
}

}  // namespace qm
