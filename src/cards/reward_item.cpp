/*
 * Fills one reward cell from an item id, an amount, a rarity and a star count. InitData looks the
 * picture up first and switches the whole cell off when there is none, before it touches a child.
 * UpdateQuantity then works on the amount that InitData stored.
 */
#include "cards/reward_item.h"

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/distribute_image.h"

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

  ShowIcon(*itemIconImg, icon);
  // An amount of 5 with star 0 shows the text; with star 3 it gives way to the star row.
  quantityTxt->SetActive(quantity > 0 && star <= 0);
  ShowQuantity();
  bgImg->SetSpriteWithRare(rarity);
  ShowStarRow(star);
}

void RewardItem::UpdateQuantity(int multiple) {
  // The product is stored, so calls compound: 10 doubled twice gives 40.
  quantity *= static_cast<float>(multiple);
  ShowQuantity();
}

void RewardItem::SetNone() {
  itemIconImg->SetActive(false);
  ShowStarRow(0);
  quantityTxt->SetActive(false);
}

void RewardItem::ShowQuantity() { quantityTxt->SetText("x" + FormatAmount(quantity)); }

void RewardItem::ShowStarRow(int count) {
  // Reaches the row through its first star, so the list must not be empty.
  stars.front()->Parent()->SetActive(count > 0);
  ShowStars(stars, count);
}

}  // namespace qm
