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
  for (const AtlasIndex::Page& page : index.pages) {
    pageOf.push_back(page.size.x == AtlasIndex::kSharedPageWidth ? nullptr : &AddPage(page.size, page.usedHeight));
  }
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

TextureRegion Atlas::Region(const BakedPicture& picture, Picture::Variant variant) {
  const auto regionOf = [&](const BakedPicture& one) -> TextureRegion& {
    return regions[one.offset][static_cast<size_t>(variant)];
  };
  if (regionOf(picture).texture) return regionOf(picture);
  const auto write = [&](const BakedPicture& one, const Place& place) {
    place.texture->Write(place.corner, one.texels,
                         [this, &one, variant] { return Recolored(LoadPixels(one), variant); });
    regionOf(one) = place.texture->Region(place.corner + 1, one.texels - 2);
  };
  // A large picture keeps the page that it fills. One of a shared page takes the next free place on a band when it is
  // first drawn, so that what is drawn together lies together and a band holds only what has been drawn; the slots of
  // a skin, which are drawn together, are placed together on one band.
  const auto alone = [&](const BakedPicture& one) {
    return variant == Picture::Variant::Plain ? pageOf[static_cast<size_t>(one.page)] : nullptr;
  };
  if (Page* const own = alone(picture)) {
    write(picture, {&own->texture, picture.corner});
    return regionOf(picture);
  }
  std::vector<const BakedPicture*> placed;
  std::vector<Texels> sizes;
  const BakedPicture* const itself[] = {&picture};
  const auto skin = skinOf.find(picture.offset);
  for (const BakedPicture* one : skin == skinOf.end() ? std::span(itself) : std::span(*skin->second)) {
    if (!alone(*one) && !regionOf(*one).texture &&
        std::ranges::find(placed, one->offset, &BakedPicture::offset) == placed.end()) {
      placed.push_back(one);
      sizes.push_back(one->texels);
    }
  }
  const std::vector<Place> places = Reserve(sizes);
  for (size_t i = 0; i < placed.size(); ++i) write(*placed[i], places[i]);
  return regionOf(picture);
}

Atlas::Place Atlas::Reserve(Texels size) { return Reserve(std::span(&size, 1)).front(); }

Atlas::Place Atlas::Reserve(Texels size, const Texture* near) {
  const auto band = std::ranges::find(bands, near, [](const Page* page) { return &page->texture; });
  if (band != bands.end()) {
    if (const std::optional<Texels> corner = (*band)->spare.Place(size)) return {&(*band)->texture, *corner};
  }
  return Reserve(size);
}

std::vector<Atlas::Place> Atlas::Reserve(std::span<const Texels> sizes) {
  const Texels band(AtlasIndex::kSharedPageWidth, kBandRows);
  const int top = Texture::kWhiteCorner;
  const auto together = [&](Page& page) {
    SkylinePacker trial = page.spare;
    std::vector<Place> places;
    for (const Texels size : sizes) {
      const std::optional<Texels> corner = trial.Place(size);
      if (!corner) return std::vector<Place>();
      places.push_back({&page.texture, *corner});
    }
    page.spare = trial;
    return places;
  };
  if (sizes.size() == 1 && (sizes[0].x > band.x || sizes[0].y > band.y - top)) {
    Page& own = AddPage(glm::max(sizes[0], Texels(top)) + Texels(0, top), top);
    return together(own);
  }
  for (Page* candidate : bands | std::views::reverse) {
    if (std::vector<Place> places = together(*candidate); !places.empty()) return places;
  }
  Page& next = ahead ? *ahead : AddPage(band, top);
  ahead = nullptr;
  if (std::vector<Place> places = together(*bands.emplace_back(&next)); !places.empty()) return places;
  // More than a band holds.
  std::vector<Place> places;
  for (const Texels size : sizes) places.push_back(Reserve(size));
  return places;
}

std::vector<const Texture*> Atlas::Bands() {
  if (!ahead && (bands.empty() || kBandRows - bands.back()->spare.UsedHeight() < kAheadRows)) {
    ahead = &AddPage(Texels(AtlasIndex::kSharedPageWidth, kBandRows), Texture::kWhiteCorner);
  }
  std::vector<const Texture*> textures;
  for (const Page* band : bands) textures.push_back(&band->texture);
  if (ahead) textures.push_back(&ahead->texture);
  return textures;
}

Atlas::Page& Atlas::AddPage(Texels size, int usedHeight) {
  return pages.emplace_back(Page{Texture(size), SkylinePacker(size, usedHeight)});
}

Bitmap Atlas::LoadPixels(const BakedPicture& picture) {
  std::string bytes(picture.length, 0);
  const bool read = pread(pixelFile, bytes.data(), bytes.size(), picture.offset) == static_cast<ssize_t>(bytes.size());
  if (std::optional<Bitmap> bitmap = read ? ExpandPixels(bytes, picture.texels) : std::nullopt) {
    return std::move(*bitmap);
  }
  Log::Error("{} is damaged", AtlasIndex::kPixelFile);
  return Bitmap(picture.texels);
}

}  // namespace qm
