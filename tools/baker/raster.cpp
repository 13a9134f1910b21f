/*
 * Turns a prepared SVG into compressed, premultiplied pixels and keeps the results on disk. A
 * drawing is looked up under a hash of its contents, and only a miss is rendered, cut, compressed
 * and stored. An entry is a raw header and then the compressed bytes; one whose length does not
 * add up counts as a miss.
 */
#include "tools/baker/raster.h"

#include <SDL_image.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "engine/base/files.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

/// Raise it when the same SVG should give other pixels.
constexpr int kCacheVersion = 1;

// Goes to disk byte for byte, so a change to its fields or to the compression needs a new
// `kCacheVersion` too.
struct CacheHeader {
  Texels corner, size;
  size_t length;
};

Bitmap Render(const Drawing& drawing) {
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> text(
      SDL_RWFromConstMem(drawing.svg.data(), static_cast<int>(drawing.svg.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(text.get()), SDL_FreeSurface);
  if (!surface) throw std::runtime_error(fmt::format("{}: {}", drawing.source.string(), SDL_GetError()));

  Bitmap bitmap({surface->w, surface->h});
  // One copy for all rows, which relies on a surface without padding and with the channel order of
  // `Pixel`.
  std::memcpy(bitmap.pixels.data(), surface->pixels, bitmap.pixels.size() * sizeof(Pixel));
  for (Pixel& pixel : bitmap.pixels) {
    // Adding 127 rounds to the nearest: 100 at alpha 129 gives 51, where plain division would give
    // 50.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
  return bitmap;
}

/// What is covered, and a clear texel around it to keep the edge smooth when it turns.
Raster Covered(const Bitmap& bitmap) {
  // Both start beyond the opposite end, so the first covered texel sets them, and `last` stays at
  // -1 when there is none.
  Texels first = bitmap.size, last(-1);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      first = glm::min(first, Texels(x, y));
      last = glm::max(last, Texels(x, y));
    }
  }
  if (last.x < 0) return {};
  // Covered columns 5 to 9 of 20 give corner 4 and width 7, which is columns 4 to 10.
  const Texels corner = glm::max(first - 1, 0);
  return {corner, glm::min(last + 2, bitmap.size) - corner};
}

std::string CacheName(const Drawing& drawing) {
  // `isSlot` counts because a slot is cut down and a picture is not. The size in texels is already
  // in the SVG's root.
  const std::string contents = fmt::format("{} {} {}", kCacheVersion, drawing.isSlot, drawing.svg);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(contents.data()), contents.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<Raster> Load(const fs::path& entry) {
  const std::string bytes = ReadFile(entry).value_or("");
  CacheHeader header;
  if (bytes.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (bytes.size() != sizeof header + header.length) return std::nullopt;
  return Raster{header.corner, header.size, bytes.substr(sizeof header)};
}

void Store(const fs::path& entry, const Raster& raster) {
  // Named after the thread, as two threads may store the same entry at once.
  const fs::path draft = fmt::format("{}.{}", entry.string(), gettid());
  const CacheHeader header{raster.corner, raster.size, raster.compressed.size()};
  std::ofstream(draft, std::ios::binary).write(reinterpret_cast<const char*>(&header), sizeof header)
      << raster.compressed;
  std::error_code ignored;
  fs::rename(draft, entry, ignored);
}

}  // namespace

Raster Rasterise(const Drawing& drawing, const fs::path& cache) {
  const fs::path entry = cache / CacheName(drawing);
  if (std::optional<Raster> cached = Load(entry)) return std::move(*cached);

  const Bitmap bitmap = Render(drawing);
  Raster raster = drawing.isSlot ? Covered(bitmap) : Raster{.size = bitmap.size};
  raster.compressed = CompressPixels(bitmap.Cut(raster.corner - 1, raster.size + 2));
  Store(entry, raster);
  return raster;
}

}  // namespace qm
