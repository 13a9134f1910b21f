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
