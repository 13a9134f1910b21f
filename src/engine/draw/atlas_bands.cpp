// The bands of the atlas: the textures that the pictures of the shared pages and the reserved blocks lie on, how they
// are opened, filled, wiped and used again.
#include "engine/draw/atlas.h"

#include <ranges>

namespace qm {

void Atlas::Drawn(const Texture* texture) {
  const auto band = std::ranges::find(bands, texture, [](const Page* page) { return &page->texture; });
  if (band != bands.end()) (*band)->drawn = frame;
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
  // The first has room for the glyphs from the start, which the texts then share with the pictures below them.
  const bool first = GlyphsBand() == nullptr;
  const int rows = first ? Shared(kBandRows) + kKeptRows - Texture::kWhiteCorner : Shared(kBandRows);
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

Atlas::Page* Atlas::GlyphsBand() const {
  const std::vector<Page*> all = Pages();
  const auto glyphs = std::ranges::find_if(all, [](const Page* band) { return band->kept.has_value(); });
  return glyphs == all.end() ? nullptr : *glyphs;
}

int Atlas::TallRows() const {
  // As many pictures as two of the others, though no more rows than the bands are wide, a size every driver makes.
  return std::min(Shared(kFirstBandRows) + kKeptRows - Texture::kWhiteCorner, AtlasIndex::kSharedPageWidth);
}

std::vector<const Texture*> Atlas::Bands() {
  const auto full = [&] {
    return bands.empty() || bands.back()->texture.Size().y - bands.back()->spare.UsedHeight() < Shared(kAheadRows);
  };
  // The glyphs' band is made taller rather than a next one ready.
  if (Page* glyphs = GlyphsBand(); glyphs && !bands.empty() && bands.back() == glyphs && full()) Lengthen(*glyphs);
  const bool nearlyFull = full();
  if (nearlyFull && wiped.empty() && std::ssize(bands) < kMostBands) wiped.push_back(&NewBand());
  std::vector<const Texture*> textures;
  for (const Page* band : bands) textures.push_back(&band->texture);
  // The next, where it will soon be wanted.
  if (nearlyFull && !wiped.empty()) textures.push_back(&wiped.front()->texture);
  return textures;
}

void Atlas::Lengthen(Page& glyphs) {
  if (glyphs.texture.Size().y >= TallRows()) return;
  glyphs.texture.Lengthen(TallRows());
  glyphs.spare.Deepen(TallRows());
}

void Atlas::Forget() {
  // A scene that drew from more bands than the glyphs' wants the room of two in it, and so may the next.
  if (Page* glyphs = GlyphsBand(); glyphs && std::ssize(bands) > 1) Lengthen(*glyphs);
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
  // Below the pictures it is blank still.
  band.texture.Wipe(band.kept ? below : 0, band.spare.UsedHeight());
  band.spare = SkylinePacker(band.texture.Size(), below);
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

}  // namespace qm
