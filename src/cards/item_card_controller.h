#pragma once

#include "data/records/items/item_data.h"
#include "data/records/player/strategic_data.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// The card of one kind of battle item in a lineup editor. It only reports taps: the editor changes the lineup. Until
/// it is given a record it ignores them.
class ItemCardController : public Component {
 public:
  static void Describe(Schema<ItemCardController>& schema);

  /// Shared by all cards, so only the open editor may listen.
  static inline Signal<const ItemData&> onSelectItemCard, onDeselectItemCard;

  void SetupCard(std::shared_ptr<StrategicData> lineup, std::shared_ptr<ItemData> item);
  void SetUpdata(std::shared_ptr<ItemData> item);
  bool IsSameItem(std::string_view item) const;
  const std::shared_ptr<ItemData>& GetItemData() const { return itemData; }
  /// How many of those that are left a lineup may take.
  int GetItemQuantityCanUse() const;

  void OnSelectItem();
  void OnDeselectItem();
  // These two only change the card's look and count.
  void InitUseItem();
  void InitUnusedItem();

 private:
  void ShowQuantity(int value);

  ItemType itemTypeEnum = ItemType::bighealth;
  Ref<Image> itemImg;
  Ref<Text> quantityTxt;
  Ref<Node> tickGo, blurGo;

  std::shared_ptr<ItemData> itemData;
  std::shared_ptr<StrategicData> strategicData;
  /// What the player held at the setup, and what is left beside the lineup.
  int quantity = 0, currentQuantity = 0;
};

/// The fixed set of item cards of a lineup editor.
class ItemCardListController : public Component {
 public:
  static void Describe(Schema<ItemCardListController>& schema);

  void InitCardList(std::shared_ptr<StrategicData> lineup);
  void UpdateItemList();
  void SetupItemCard(const RecordList<ItemData>& items);
  /// Ticks the cards of these entries of a lineup, and empties the entries of items that the player has run out of.
  void InitItemsInStrategic(std::vector<std::string>& itemsInStrategic);
  void ShowItemCardList() { SetActive(true); }
  void DisableCardList() { SetActive(false); }
  /// The first health item that the player holds and the lineup lacks, or none.
  Ref<ItemCardController> GetUsageHpItem() const;

 private:
  Ref<ItemCardController> CardOf(std::string_view type) const;

  std::vector<Ref<ItemCardController>> itemCards;
  std::shared_ptr<StrategicData> strategicData;
};

}  // namespace qm
