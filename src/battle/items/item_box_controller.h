#pragma once

#include "data/records/items/item_data.h"
#include "engine/services/sound.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

class BattleHubController;
class PlantController;

/// One kind of item in the hud, with the uses that are left of it. Selecting it offers the plant boxes that may receive
/// it. The count lasts for one battle; the server keeps the real stock.
class ItemBoxController : public Component {
 public:
  static void Describe(Schema<ItemBoxController>& schema);

  /// Shows the box with as many uses as a lineup may bring, and at least one.
  void SetupDataIngame(std::shared_ptr<ItemData> item);
  /// Shows the box with the item's whole quantity.
  virtual void SetUpdata(std::shared_ptr<ItemData> item);
  virtual bool IsSameItem(std::string_view item) const { return item == EnumName(itemTypeEnum); }

  const Ref<Button>& CancelBtn() const { return cancelBtn; }
  bool BroughtIn() const { return broughtIn; }
  bool IsUsingItem() const { return isUsing; }
  bool CanUseItem() const { return currentQuantity > 0; }

  virtual void OnSelectItem();
  virtual void OnDeselectItem();
  /// Uses the item on the plant, if it can be now, and tells whether it was.
  virtual bool EffectOn(const Ref<PlantController>& plant);
  /// Counts one use.
  virtual void OnUsedItem();
  void Blur();

 protected:
  /// Whether the battle, or the arena's match, is still being fought.
  static bool IsPlaying();
  /// The item's strength, in percent.
  float Value() const { return static_cast<float>(itemData->value); }

  /// Whether selecting the box offers any plant at all.
  virtual bool CanOffer() const { return CanUseItem(); }
  virtual bool IsTarget(const PlantController& plant) const;
  /// False when the effect is refused, which costs no use.
  virtual bool Apply(PlantController& plant) = 0;

  /// The hud that it lies in.
  Ref<BattleHubController> battleHub;

 private:
  void OnCreate() override;
  void Show(std::shared_ptr<ItemData> item, int uses);
  void ShowQuantity();
  void ShowSelected(bool selected);

  ItemType itemTypeEnum = ItemType::bighealth;
  Ref<Image> itemImg, bgItemImg;
  Ref<Node> highlightGo;
  Ref<Button> cancelBtn;
  Ref<Text> quantityTxt;
  Sound useItemSfx;

  std::shared_ptr<ItemData> itemData;
  /// The uses brought, and those left.
  int quantity = 0, currentQuantity = 0;
  bool broughtIn = false;
  bool isUsing = false;
};

}  // namespace qm
