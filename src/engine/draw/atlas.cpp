#include "engine/draw/atlas.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace qm {
namespace {

constexpr Texels kOverflowPageSize{2048, 2048};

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

Atlas::Atlas(const std::filesystem::path& folder) : pixelFile(folder / AtlasIndex::kPixelFile, std::ios::binary) {
  const std::optional<std::string> bytes = ReadFile(folder / AtlasIndex::kIndexFile);
  if (!bytes || !pixelFile) throw std::runtime_error(fmt::format("{} holds no baked pictures", folder.string()));
  index = AtlasIndex::Decode(*bytes);
  for (const AtlasIndex::Page& page : index.pages) AddPage(page.size, page.usedHeight);
}

TextureRegion Atlas::Region(const BakedPicture& picture, Picture::Variant variant) {
  TextureRegion& region = regions[picture.offset][static_cast<size_t>(variant)];
  if (region.texture) return region;
  const Place place = variant == Picture::Variant::Plain ? Place{&pages[picture.page].texture, picture.corner}
                                                         : Reserve(picture.page, picture.texels);
  place.texture->Write(place.corner, picture.texels,
                       [this, &picture, variant] { return Recolored(LoadPixels(picture), variant); });
  return region = place.texture->Region(place.corner + 1, picture.texels - 2);
}

Atlas::Place Atlas::Reserve(int page, Texels size) {
  for (Page* candidate : {&pages[page], &pages.back()}) {
    if (const std::optional<Texels> corner = candidate->spare.Place(size)) return {&candidate->texture, *corner};
  }
  Page& added = AddPage(glm::max(kOverflowPageSize, size + Texels(0, Texture::kWhiteCorner)), Texture::kWhiteCorner);
  return {&added.texture, added.spare.Place(size).value()};
}

Atlas::Page& Atlas::AddPage(Texels size, int usedHeight) {
  return pages.emplace_back(Page{Texture(size), ShelfPacker(size, usedHeight)});
}

Bitmap Atlas::LoadPixels(const BakedPicture& picture) {
  std::string bytes(picture.length, 0);
  {
    const std::scoped_lock lock(reading);
    pixelFile.seekg(picture.offset).read(bytes.data(), picture.length);
  }
  if (std::optional<Bitmap> bitmap = ExpandPixels(bytes, picture.texels)) return std::move(*bitmap);
  Log::Error("{} is damaged", AtlasIndex::kPixelFile);
  return Bitmap(picture.texels);
}

}  // namespace qm
