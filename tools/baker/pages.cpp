#include "tools/baker/pages.h"

#include "engine/draw/dynamic_texture.h"

namespace qm {
namespace {

constexpr int kLargeArea = 500'000;
constexpr std::string_view kBattleFolders[] = {"bullets/", "field/", "fx/"};
/// Rows kept free for the grey and white copies that the game makes of pictures.
constexpr int kVariantRows = 768;

bool IsForBattle(std::string_view id) {
  const bool isSlot = id.find('#') != std::string_view::npos;
  return isSlot || std::ranges::any_of(kBattleFolders, [&](std::string_view folder) { return id.starts_with(folder); });
}

/// Fills one page, and leaves in `pictures` those that did not fit.
void FillSharedPage(AtlasIndex& index, std::vector<BakedPicture*>& pictures, int spareRows) {
  std::ranges::stable_sort(pictures, std::greater(), [](const BakedPicture* picture) { return picture->texels.y; });
  ShelfPacker packer({AtlasIndex::kSharedPageWidth, AtlasIndex::kTallestSharedPage - spareRows}, Texture::kWhiteCorner);
  std::vector<BakedPicture*> left;
  for (BakedPicture* picture : pictures) {
    if (const std::optional<Texels> corner = packer.Place(picture->texels)) {
      picture->page = static_cast<int>(index.pages.size());
      picture->corner = *corner;
    } else {
      left.push_back(picture);
    }
  }
  pictures = std::move(left);
  index.pages.push_back({{AtlasIndex::kSharedPageWidth, packer.UsedHeight() + spareRows}, packer.UsedHeight()});
}

}  // namespace

void LayOutPages(AtlasIndex& index) {
  std::vector<BakedPicture*> interface, battle, large;
  std::map<std::uint32_t, const BakedPicture*> firstWithPixels;
  for (auto& [id, picture] : index.pictures) {
    if (!firstWithPixels.emplace(picture.offset, &picture).second) continue;
    const bool isLarge = picture.texels.x * picture.texels.y > kLargeArea ||
                         std::max(picture.texels.x, picture.texels.y) > AtlasIndex::kSharedPageWidth;
    (isLarge ? large : IsForBattle(id) ? battle : interface).push_back(&picture);
  }

  FillSharedPage(index, interface, kVariantRows + DynamicTexture::kUsualSize.y);
  while (!interface.empty()) FillSharedPage(index, interface, kVariantRows);
  while (!battle.empty()) FillSharedPage(index, battle, kVariantRows);
  for (BakedPicture* picture : large) {
    picture->page = static_cast<int>(index.pages.size());
    picture->corner = {0, Texture::kWhiteCorner};
    const Texels size = picture->corner + picture->texels;
    index.pages.push_back({size, size.y});
  }
  for (auto& [id, picture] : index.pictures) {
    picture.page = firstWithPixels[picture.offset]->page;
    picture.corner = firstWithPixels[picture.offset]->corner;
  }
}

}  // namespace qm
