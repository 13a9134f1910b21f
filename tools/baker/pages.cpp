#include "tools/baker/pages.h"

#include "engine/draw/dynamic_texture.h"

#include <map>
#include <stdexcept>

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

/// The pictures that go onto one page together: a skeleton's slots, so that a skeleton draws in one call, or a picture
/// alone.
struct PictureGroup {
  std::vector<BakedPicture*> pictures;
  int tallest = 0;
};

/// Fills one page with whole groups, the tallest first, and leaves in `groups` those that did not fit.
void FillSharedPage(AtlasIndex& index, std::vector<PictureGroup>& groups, int spareRows) {
  ShelfPacker packer({AtlasIndex::kSharedPageWidth, AtlasIndex::kTallestSharedPage - spareRows}, Texture::kWhiteCorner);
  std::vector<PictureGroup> left;
  for (PictureGroup& group : groups) {
    ShelfPacker trial = packer;
    std::vector<Texels> corners;
    for (const BakedPicture* picture : group.pictures) {
      const std::optional<Texels> corner = trial.Place(picture->texels);
      if (!corner) break;
      corners.push_back(*corner);
    }
    if (corners.size() < group.pictures.size()) {
      left.push_back(std::move(group));
      continue;
    }
    packer = trial;
    for (size_t i = 0; i < corners.size(); ++i) {
      group.pictures[i]->page = static_cast<int>(index.pages.size());
      group.pictures[i]->corner = corners[i];
    }
  }
  if (!groups.empty() && left.size() == groups.size())
    throw std::runtime_error("some pictures drawn together do not fit on one page");
  groups = std::move(left);
  index.pages.push_back({{AtlasIndex::kSharedPageWidth, packer.UsedHeight() + spareRows}});
}

/// Groups the pictures by what comes before the '#' of a slot's key, each group's tallest first, the tallest groups
/// first.
std::vector<PictureGroup> Grouped(const std::vector<std::pair<std::string_view, BakedPicture*>>& pictures) {
  std::map<std::string_view, PictureGroup> byOwner;
  for (const auto& [id, picture] : pictures) {
    PictureGroup& group = byOwner[id.substr(0, id.find('#'))];
    group.pictures.push_back(picture);
    group.tallest = std::max(group.tallest, picture->texels.y);
  }
  std::vector<PictureGroup> groups;
  for (auto& [owner, group] : byOwner) {
    std::ranges::stable_sort(group.pictures, std::greater(),
                             [](const BakedPicture* picture) { return picture->texels.y; });
    groups.push_back(std::move(group));
  }
  std::ranges::stable_sort(groups, std::greater(), &PictureGroup::tallest);
  return groups;
}

}  // namespace

void LayOutPages(AtlasIndex& index) {
  std::vector<std::pair<std::string_view, BakedPicture*>> interface, battle;
  std::vector<BakedPicture*> large;
  std::map<std::uint32_t, const BakedPicture*> firstWithPixels;
  for (auto& [id, picture] : index.pictures) {
    if (!firstWithPixels.emplace(picture.offset, &picture).second) continue;
    const bool isLarge = picture.texels.x * picture.texels.y > kLargeArea ||
                         std::max(picture.texels.x, picture.texels.y) > AtlasIndex::kSharedPageWidth;
    if (isLarge) {
      large.push_back(&picture);
    } else {
      (IsForBattle(id) ? battle : interface).emplace_back(id, &picture);
    }
  }

  std::vector<PictureGroup> interfaceGroups = Grouped(interface), battleGroups = Grouped(battle);
  FillSharedPage(index, interfaceGroups, kVariantRows + DynamicTexture::kUsualBand.y);
  while (!interfaceGroups.empty()) FillSharedPage(index, interfaceGroups, kVariantRows);
  while (!battleGroups.empty()) FillSharedPage(index, battleGroups, kVariantRows);
  for (BakedPicture* picture : large) {
    picture->page = static_cast<int>(index.pages.size());
    picture->corner = {0, Texture::kWhiteCorner};
    const Texels size = picture->corner + picture->texels;
    index.pages.push_back({size});
  }
  for (auto& [id, picture] : index.pictures) {
    picture.page = firstWithPixels[picture.offset]->page;
    picture.corner = firstWithPixels[picture.offset]->corner;
  }
}

}  // namespace qm
