/*
 * Decodes the bytes of an image file into a texture of its own and draws that over the whole node.
 */
#include "engine/ui/downloaded_image.h"

#include "engine/backend/image_decoder.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr Texels kPictureSize{240, 240};
/// With the margin that the texture keeps around it.
constexpr Texels kRoomSize{256, 256};

}  // namespace

QM_COMPONENT(DownloadedImage);

bool DownloadedImage::Show(std::string_view file) {
  // Decoding comes before the texture is cleared, so a file that fails leaves the old picture in
  // place.
  std::optional<Bitmap> bitmap = DecodeImage(file, kPictureSize);
  if (!bitmap) return false;
  if (!room) room.emplace(kRoomSize);
  room->Clear();
  region = room->Add(std::move(*bitmap));
  return HasPicture();
}

void DownloadedImage::Draw(DrawList& list) {
  if (region) list.Quad(*region, GetNode().LocalRect());
}

}  // namespace qm
