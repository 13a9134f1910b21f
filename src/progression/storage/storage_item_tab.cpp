/*
 * Lists the usable items of the cache and leads from the selected one to the screen where it is
 * used. InitItemStorage does its work in one go, without a request: it reads the cache, connects
 * the card signal on its first run and binds the list. Both the binding of row 0 and a tap end in
 * ShowInfor, which sets selectedItem for OnClickUse. StorageItemDesCardController takes no part in
 * this: it draws a single item from an id, an amount and a rarity.
 */
#include "progression/storage/storage_item_tab.h"

#include "cards/card_parts.h"
#include "cards/reward_item.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

/// The items that are not used from the storage: mana is drunk in battle, and mint is another game's.
bool HasUse(const ItemData& item) { return item.pupose != "mana" && item.pupose != "mint"; }

}  // namespace

QM_COMPONENT(StorageItemCardController);
QM_COMPONENT(StorageItemDesCardController);
QM_COMPONENT(StorageItemTab);

void StorageItemCardController::Describe(Schema<StorageItemCardController>& schema) {
  schema.Field("itemImg", &StorageItemCardController::itemImg)
      .Field("quantityTxt", &StorageItemCardController::quantityTxt)
      .Field("nameTxt", &StorageItemCardController::nameTxt)
      .Handler("OnClickItemIcon", &StorageItemCardController::OnClickItemIcon);
}

// The item must not be null, since its name is read at once.
void StorageItemCardController::Initdata(std::shared_ptr<ItemData> item) {
  itemData = std::move(item);
  nameTxt->SetText(EscapeMarkup(itemData->name));
  ShowIcon(*itemImg, RewardIcon(itemData->type));
  quantityTxt->SetText("x" + std::to_string(itemData->quantity));
}

void StorageItemDesCardController::Describe(Schema<StorageItemDesCardController>& schema) {
  using Self = StorageItemDesCardController;
  schema.Field("itemIconImg", &Self::itemIconImg)
      .Field("rareBg", &Self::rareBg)
      .Field("rareIconBg", &Self::rareIconBg)
      .Field("rareBgSprites", &Self::rareBgSprites)
      .Field("rareIconBgSprites", &Self::rareIconBgSprites)
      .Field("stars", &Self::stars)
      .Field("quantityTxt", &Self::quantityTxt);
}

void StorageItemDesCardController::InitData(std::string_view itemId, float quantity, int rarity) {
  const Picture icon = RewardIcon(itemId);
  if (!icon) return SetActive(false);
  itemIconImg->SetPicture(icon);
  quantityTxt->SetText("x" + FormatAmount(quantity));
  if (rarity <= 0) return;
  // Rarities count from 1 and the sprites from 0, so rarity 1 takes sprite 0. A rarity beyond a
  // list keeps the background that is there: with two sprites, rarity 3 gives index 2 and changes
  // nothing. The two lists may differ in length, so each is checked by itself.
  const auto at = static_cast<size_t>(rarity - 1);
  if (at < rareBgSprites.size()) rareBg->SetPicture(rareBgSprites[at]);
  if (at < rareIconBgSprites.size()) rareIconBg->SetPicture(rareIconBgSprites[at]);
}

void StorageItemTab::Describe(Schema<StorageItemTab>& schema) {
  schema.Base<StorageListTab>()
      .Field("itemCardTemplate", &StorageItemTab::itemCardTemplate)
      .Field("quantitytxt", &StorageItemTab::quantitytxt)
      .Handler("OnClickUse", &StorageItemTab::OnClickUse);
}

void StorageItemTab::InitItemStorage() {
  SetActive(true);
  itemsArray = Database().GetStorageItemsCanUse();
  // The exchange returns the old value, so the signal is connected on the first run and not again
  // when the list is refilled.
  if (!std::exchange(hasInit, true)) {
    StorageItemCardController::onClickStorgeItemCard.Connect(this, &StorageItemTab::ShowInfor);
  }
  // Bound before the check for an empty list, so that a count of 0 reaches the scroll list too.
  scrollRect->Bind<StorageItemCardController>(
      itemCardTemplate, itemsArray.size(),
      [this](StorageItemCardController& card, int index) { OnUpdateItemInfo(card, index); });
  if (!itemsArray.empty()) return;
  selectedItem = nullptr;
  ShowEmpty();
  quantitytxt->SetText(QuantityText(0));
}

void StorageItemTab::OnUpdateItemInfo(StorageItemCardController& card, int index) {
  card.Initdata(itemsArray.at(index));
  if (index == 0) return ShowInfor(card);
  // Records are compared by pointer, not by content: two items with equal fields still count as
  // different ones.
  FollowSelection(card.GetNode(), card.GetItemData() == selectedItem);
}

void StorageItemTab::ShowInfor(StorageItemCardController& itemCard) {
  // Stored before the check, so a card without a record clears the selection and OnClickUse then
  // does nothing.
  selectedItem = itemCard.GetItemData();
  if (!selectedItem) return;
  buttonState->SetActive(HasUse(*selectedItem));
  FrameCard(itemCard.GetNode());
  nameTxt->SetText(EscapeMarkup(selectedItem->name));
  descriptionTxt->SetText(EscapeMarkup(selectedItem->description));
  itemIcon->InitData(selectedItem->type, 0, 0, 0);
  quantitytxt->SetText(QuantityText(selectedItem->quantity));
}

// Chooses the screen by the item's purpose: "hp" opens the plant details at the index of an
// injured plant, "revival" at that of a dead one, and anything else goes to the level. Without
// plants the first two do nothing.
void StorageItemTab::OnClickUse() {
  if (!selectedItem) return;
  const RecordList<PlantData> plants = *Database().heros;
  if (selectedItem->pupose == "hp") {
    if (!plants.empty()) Menu().ShowPlantDetail(plants, Database().GetInjuredPlantIndex());
  } else if (selectedItem->pupose == "revival") {
    if (!plants.empty()) Menu().ShowPlantDetail(plants, Database().GetDeadPlantIndex());
  } else {
    Menu().OnSelectCurremtLevel();
  }
}

void StorageItemTab::OnDestroy() {
  // The signal is static and outlives the tab, so a tap after this point would otherwise call into
  // a destroyed object.
  StorageItemCardController::onClickStorgeItemCard.Disconnect(this);
  hasInit = false;
}

}  // namespace qm
