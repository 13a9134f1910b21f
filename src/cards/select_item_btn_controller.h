#pragma once

#include "data/records/items/item_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// One item slot of a lineup: the template cards/item_slot.
class SelectItemBtnController : public Component {
 public:
  static void Describe(Schema<SelectItemBtnController>& schema);

  void AddItem(ItemType itemType, int quantity, int limit);
  /// Shows as many of a stored item as a lineup may take. False, and no change, for a type that is unknown.
  bool AddItem(const ItemData& item);
  void RemoveItem();
  /// None for whatever cannot be taken into a battle.
  static Picture GetItemSprite(ItemType itemType);

  bool IsFilled() const { return isFilled; }
  ItemType Itemtype() const { return itemtype; }

 private:
  Ref<Text> quantityTxt;
  Ref<Image> iconImg;
  Ref<Node> plusIcon;
  ItemType itemtype{};
  bool isFilled = false;
};

/// A panel that can only be closed.
class SelectItem : public Component {
 public:
  static void Describe(Schema<SelectItem>& schema);

  void Close() { SetActive(false); }
};

}  // namespace qm
