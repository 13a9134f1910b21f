/*
 * Turns a picture into one byte of brightness per pixel and has ZBar search that for QR codes. A
 * picture that cannot be loaded or converted gives the same empty result as one without a code.
 */
#include "engine/backend/qr_reader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zbar.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace qm {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The brightness of each pixel, with the picture laid on white: a code is often black on nothing.
std::vector<std::uint8_t> Brightness(const SDL_Surface& rgba) {
  std::vector<std::uint8_t> grey;
  grey.reserve(static_cast<size_t>(rgba.w) * rgba.h);
  for (int y = 0; y < rgba.h; ++y) {
    // Rows are found by the pitch, as a surface may pad them beyond four bytes a pixel.
    const auto* pixel = static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x, pixel += 4) {
      const int darkness = 255 - (pixel[0] + 2 * pixel[1] + pixel[2]) / 4;
      // Alpha scales the darkness and not the brightness: opaque black gives 0, black at alpha 128
      // gives 255 - 128 = 127, and fully transparent black gives 255, which is white.
      grey.push_back(255 - darkness * pixel[3] / 255);
    }
  }
  return grey;
}

}  // namespace

std::optional<std::string> ReadQrCode(const std::filesystem::path& picture) {
  const Surface loaded(IMG_Load(picture.c_str()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  const std::vector<std::uint8_t> grey = Brightness(*rgba);
  // The image refers to the grey bytes without copying them, so they have to outlive the scan.
  zbar::Image image(rgba->w, rgba->h, "Y800", grey.data(), grey.size());
  zbar::ImageScanner scanner;
  // Switching off all kinds of code has to come first, or it would undo the enabling of QR codes.
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  if (scanner.scan(image) <= 0) return std::nullopt;
  return image.symbol_begin()->get_data();
}

}  // namespace qm
