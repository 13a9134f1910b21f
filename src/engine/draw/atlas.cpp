#include "engine/draw/atlas.h"

#include <fcntl.h>
#include <unistd.h>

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
  // The pictures of every shared page come to one texture, in the order in which they are drawn, so that whatever is
  // drawn together goes out in one call and no page is left half filled. A texture costs nothing until its rows are
  // used; when it is full the next one opens.
  std::optional<int> shared;
  for (const AtlasIndex::Page& page : index.pages) {
    if (page.size.x != AtlasIndex::kSharedPageWidth) {
      pageOf.push_back(static_cast<int>(pages.size()));
      AddPage(page.size, page.usedHeight);
    } else {
      if (!shared) {
        shared = static_cast<int>(pages.size());
        AddSharedPage(Texels(0));
      }
      pageOf.push_back(*shared);
    }
  }
}

Atlas::~Atlas() {
  if (pixelFile >= 0) close(pixelFile);
}

TextureRegion Atlas::Region(const BakedPicture& picture, Picture::Variant variant) {
  TextureRegion& region = regions[picture.offset][static_cast<size_t>(variant)];
  if (region.texture) return region;
  // On a shared page a picture takes the next free place when it is first drawn, so that a page's texture holds only
  // the rows of what has been drawn. A large picture keeps the page that it fills.
  const bool shared = index.pages[picture.page].size.x == AtlasIndex::kSharedPageWidth;
  const Place place = variant == Picture::Variant::Plain && !shared
                          ? Place{&pages[static_cast<size_t>(pageOf[picture.page])].texture, picture.corner}
                          : Reserve(picture.page, picture.texels);
  place.texture->Write(place.corner, picture.texels,
                       [this, &picture, variant] { return Recolored(LoadPixels(picture), variant); });
  return region = place.texture->Region(place.corner + 1, picture.texels - 2);
}

Atlas::Place Atlas::Reserve(int page, Texels size) {
  for (Page* candidate : {&pages[static_cast<size_t>(pageOf[page])], &pages.back()}) {
    if (const std::optional<Texels> corner = candidate->spare.Place(size)) return {&candidate->texture, *corner};
  }
  Page& added = AddSharedPage(size);
  return {&added.texture, added.spare.Place(size).value()};
}

Atlas::Page& Atlas::AddPage(Texels size, int usedHeight) {
  return pages.emplace_back(Page{Texture(size), SkylinePacker(size, usedHeight)});
}

Atlas::Page& Atlas::AddSharedPage(Texels room) {
  const Texels tallest(AtlasIndex::kSharedPageWidth, AtlasIndex::kTallestSharedPage);
  return AddPage(glm::max(tallest, room + Texels(0, Texture::kWhiteCorner)), Texture::kWhiteCorner);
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
