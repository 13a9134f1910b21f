#include "cards/reward_item.h"

#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/small_widgets.h"

namespace qm {

QM_COMPONENT(RewardItem);

void RewardItem::Describe(Schema<RewardItem>& schema) {
  schema.Field("itemIconImg", &RewardItem::itemIconImg)
      .Field("bgImg", &RewardItem::bgImg)
      .Field("stars", &RewardItem::stars)
      .Field("quantityTxt", &RewardItem::quantityTxt);
}

void RewardItem::InitData(std::string_view itemId, float amount, int rarity, int star) {
  quantity = amount;
  const Picture icon = RewardIcon(itemId);
  SetActive(static_cast<bool>(icon));
  if (!icon) return;

  itemIconImg->SetActive(true);
  itemIconImg->SetPicture(icon);
  quantityTxt->SetActive(quantity > 0 && star <= 0);
  ShowQuantity();
  bgImg->SetSpriteWithRare(rarity);
  ShowStars(star);
}

void RewardItem::UpdateQuantity(int multiple) {
  quantity *= static_cast<float>(multiple);
  ShowQuantity();
}

void RewardItem::SetNone() {
  itemIconImg->SetActive(false);
  ShowStars(0);
  quantityTxt->SetActive(false);
}

void RewardItem::ShowQuantity() { quantityTxt->SetText("x" + FormatAmount(quantity)); }

void RewardItem::ShowStars(int count) {
  stars.front()->Parent()->SetActive(count > 0);
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

}  // namespace qm
