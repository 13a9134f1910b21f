/*
 * Small helpers that set up the stars, icons and skeletons of a card, hiding what has nothing to
 * show.
 */
#include "cards/card_parts.h"

#include "data/records/pictures.h"
#include "data/records/plants/plant_data.h"
#include "engine/base/enum_names.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/image.h"

namespace qm {

// The status is text, so it is compared with the enum value's name.
bool LooksDead(const PlantData& plant) { return !plant.IsLive() || plant.status == EnumName(PlantStatus::died); }

void ShowStars(std::span<const Ref<Node>> stars, int count) {
  // A count of zero or less hides all stars, and one above their number shows them all.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

void ShowIcon(Image& image, Picture picture) {
  image.SetPicture(picture);
  image.SetActive(static_cast<bool>(picture));
}

bool ShowSkeleton(Skeleton& skeleton, const SkinnedSkeleton& look, std::string_view animation, bool loop) {
  skeleton.SetActive(static_cast<bool>(look.asset));
  if (!look.asset) return false;
  skeleton.SetAsset(look.asset);
  skeleton.SetSkin(look.skin);
  skeleton.Play(animation, {.loop = loop});
  return true;
}

}  // namespace qm
