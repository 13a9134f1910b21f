/*
 * Decodes the picture, converts it to RGBA, stretches it straight into the bitmap's own pixels and
 * finally multiplies the colours by their alpha.
 */
#include "engine/backend/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace qm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view file, Texels size) {
  // The stream reads the caller's bytes in place, so they must stay valid throughout the call.
  const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  if (!stream || (IMG_isPNG(stream.get()) == 0 && IMG_isJPG(stream.get()) == 0)) return std::nullopt;
  // The 0 tells SDL_image to leave the stream open; its owner here closes it, and closing it twice
  // would be an error.
  const Surface loaded(IMG_Load_RW(stream.get(), 0), SDL_FreeSurface);
  if (!loaded) return std::nullopt;

  constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
  Bitmap bitmap(size);
  const int pitch = size.x * static_cast<int>(sizeof(Pixel));
  const Surface source(SDL_ConvertSurfaceFormat(loaded.get(), kFormat, 0), SDL_FreeSurface);
  // This surface only borrows the bitmap's memory, so freeing it leaves the pixels intact.
  const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), size.x, size.y, 32, pitch, kFormat),
                       SDL_FreeSurface);
  if (!source || !target || SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) != 0)
    return std::nullopt;

  for (Pixel& pixel : bitmap.pixels) {
    // A red of 200 at alpha 128 becomes 200 * 128 / 255 = 100, and a fully transparent pixel turns
    // black.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = *channel * pixel.a / 255;
  }
  return bitmap;
}

}  // namespace qm
