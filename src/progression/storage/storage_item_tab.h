#pragma once

#include "data/records/items/item_data.h"
#include "engine/base/signal.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "progression/storage/storage_list_tab.h"

namespace qm {

class DistributeImage;
class Image;

/// One cell of the storage's item list. It only reports taps, through the event that all such cards share.
class StorageItemCardController : public Component {
 public:
  static void Describe(Schema<StorageItemCardController>& schema);

  using OnClickStorageItemCard = Signal<StorageItemCardController&>;
  static inline OnClickStorageItemCard onClickStorgeItemCard;

  void Initdata(std::shared_ptr<ItemData> item);
  const std::shared_ptr<ItemData>& GetItemData() const { return itemData; }
  void OnClickItemIcon() { onClickStorgeItemCard.Emit(*this); }

 private:
  Ref<Image> itemImg;
  Ref<Text> quantityTxt, nameTxt;
  std::shared_ptr<ItemData> itemData;
};

/// A card that describes an item by its id: its icon on the background of a rarity, and an amount.
class StorageItemDesCardController : public Component {
 public:
  static void Describe(Schema<StorageItemDesCardController>& schema);

  /// Hides the card for an id that has no picture. Rarity 0 or less keeps the backgrounds; the stars are left alone.
  void InitData(std::string_view itemId, float quantity, int rarity);

 private:
  Ref<Image> itemIconImg, rareBg, rareIconBg;
  std::vector<Picture> rareBgSprites, rareIconBgSprites;
  std::vector<Ref<Node>> stars;
  Ref<Text> quantityTxt;
};

/// The storage's items: the usable ones that the cache holds, and the way to where the selected one is used. It asks
/// the server for nothing.
class StorageItemTab : public StorageListTab {
 public:
  static void Describe(Schema<StorageItemTab>& schema);

  /// Fills the list anew from the cache, and selects the first item.
  void InitItemStorage();
  void ShowInfor(StorageItemCardController& itemCard);
  /// Leads to the screen where the selected item is used; consumes nothing.
  void OnClickUse();

 private:
  void OnDestroy() override;
  void OnUpdateItemInfo(StorageItemCardController& card, int index);

  Template itemCardTemplate;
  Ref<Text> quantitytxt;
  /// The record of the card that was selected, as it was when it was.
  std::shared_ptr<ItemData> selectedItem;
  RecordList<ItemData> itemsArray;
  bool hasInit = false;
};

}  // namespace qm
