/*
 * Maps a rarity onto the zero-based list: with three sprites, 3 shows the last one, while 0 and 4
 * change nothing.
 */
#include "ui/distribute_image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace qm {

QM_COMPONENT(DistributeImage);

void DistributeImage::Describe(Schema<DistributeImage>& schema) { schema.Field("sprites", &DistributeImage::sprites); }

void DistributeImage::SetSpriteWithRare(int rarity) {
  if (rarity >= 1 && rarity <= std::ssize(sprites)) Get<Image>()->SetPicture(sprites[rarity - 1]);
}

}  // namespace qm
