/*
 * Matches a fixed set of item cards with the stored items and with the items of a lineup.
 * InitCardList clears the ticks, hands each card the stored record of its type, and then ticks the
 * cards whose items the lineup already has. That order matters, because the setup resets a card's
 * count to the full quantity and ticking lowers it from there. A tap goes out through a static
 * signal before the card changes its own tick and count.
 */
#include "cards/item_card_controller.h"

#include "cards/card_parts.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(ItemCardController);
QM_COMPONENT(ItemCardListController);

void ItemCardController::Describe(Schema<ItemCardController>& schema) {
  schema.Field("itemTypeEnum", &ItemCardController::itemTypeEnum)
      .Field("itemImg", &ItemCardController::itemImg)
      .Field("quantityTxt", &ItemCardController::quantityTxt)
      .Field("tickGo", &ItemCardController::tickGo)
      .Field("blurGo", &ItemCardController::blurGo)
      .Handler("OnSelectItem", &ItemCardController::OnSelectItem)
      .Handler("OnDeselectItem", &ItemCardController::OnDeselectItem);
}

void ItemCardController::SetupCard(std::shared_ptr<StrategicData> lineup, std::shared_ptr<ItemData> item) {
  strategicData = std::move(lineup);
  // The quantity is read before the record is moved away on the next line.
  blurGo->SetActive(item->quantity <= 0);
  SetUpdata(std::move(item));
}

void ItemCardController::SetUpdata(std::shared_ptr<ItemData> item) {
  itemData = std::move(item);
  // This copy is the full count that InitUnusedItem returns to; later changes to the record show
  // only after another setup. The tick is left as it is.
  quantity = itemData->quantity;
  ShowQuantity(quantity);
  ShowIcon(*itemImg, RewardIcon(itemData->type));
  SetActive(true);
}

bool ItemCardController::IsSameItem(std::string_view item) const { return EnumName(itemTypeEnum) == item; }

int ItemCardController::GetItemQuantityCanUse() const {
  // With 10 left and a limit of 3 this gives 3, and with 2 left it gives 2. No record, or a count
  // or limit below zero, gives 0.
  return itemData ? std::max(std::min(currentQuantity, itemData->limit), 0) : 0;
}

void ItemCardController::OnSelectItem() {
  // The lineup is asked before the signal goes out, since a listener that adds the item may fill
  // the last place.
  if (!itemData || !strategicData || !strategicData->CanAddItemToStragtegic()) return;
  onSelectItemCard.Emit(*itemData);
  InitUseItem();
}

void ItemCardController::OnDeselectItem() {
  if (!itemData) return;
  onDeselectItemCard.Emit(*itemData);
  InitUnusedItem();
}

void ItemCardController::InitUseItem() {
  // This expects the full count in currentQuantity, as SetUpdata and InitUnusedItem leave it. With
  // 4 held and a limit of 3, the card takes 3 and shows x1.
  const int useQuantity = GetItemQuantityCanUse();
  tickGo->SetActive(true);
  ShowQuantity(quantity - useQuantity);
}

void ItemCardController::InitUnusedItem() {
  tickGo->SetActive(false);
  ShowQuantity(quantity);
}

void ItemCardController::ShowQuantity(int value) {
  currentQuantity = value;
  quantityTxt->SetText(fmt::format("x{}", value));
}

void ItemCardListController::Describe(Schema<ItemCardListController>& schema) {
  schema.Field("itemCards", &ItemCardListController::itemCards);
}

void ItemCardListController::InitCardList(std::shared_ptr<StrategicData> lineup) {
  strategicData = std::move(lineup);
  // Every card is reset here, because SetupItemCard skips the cards that have no stored record and
  // does not touch ticks.
  for (const auto& card : itemCards) card->InitUnusedItem();
  UpdateItemList();
  // The lineup's own list is passed by reference, so entries emptied there are emptied in the
  // shared lineup.
  InitItemsInStrategic(strategicData->items);
}

void ItemCardListController::UpdateItemList() { SetupItemCard(Database().GetStorageItems()); }

void ItemCardListController::SetupItemCard(const RecordList<ItemData>& items) {
  for (const auto& card : itemCards) {
    const auto item = std::ranges::find_if(items, [&](const auto& each) { return card->IsSameItem(each->type); });
    if (item != items.end()) card->SetupCard(strategicData, *item);
  }
}

void ItemCardListController::InitItemsInStrategic(std::vector<std::string>& itemsInStrategic) {
  for (std::string& type : itemsInStrategic) {
    if (type.empty()) continue;
    if (const auto item = Database().GetStorageItemWithId(type); !item || item->quantity <= 0) {
      // The entry is emptied rather than erased, so the entries after it keep their positions.
      type.clear();
    } else if (const auto card = CardOf(type); card && card->GetItemQuantityCanUse() != 0) {
      card->InitUseItem();
    }
  }
}

Ref<ItemCardController> ItemCardListController::GetUsageHpItem() const {
  for (const auto& card : itemCards) {
    const auto& item = card->GetItemData();
    if (!item || item->pupose != "hp" || item->quantity <= 0) continue;
    // The order of itemCards decides which item wins. Without a lineup, the first health item in
    // stock is taken.
    if (!strategicData || !strategicData->HasExistItem(item->type)) return card;
  }
  return nullptr;
}

Ref<ItemCardController> ItemCardListController::CardOf(std::string_view type) const {
  const auto card = std::ranges::find_if(itemCards, [&](const auto& each) { return each->IsSameItem(type); });
  return card != itemCards.end() ? *card : nullptr;
}

}  // namespace qm
