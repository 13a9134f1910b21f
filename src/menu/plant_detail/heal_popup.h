#pragma once

#include "data/records/items/item_data.h"
#include "data/records/plants/plant_data.h"
#include "engine/scene/component.h"

namespace qm {

class GrayButton;
class Text;

/// One kind of healing item: how much it restores, and how many the player has.
class HealCard : public Component {
 public:
  static void Describe(Schema<HealCard>& schema);

  ItemType GetItemType() const { return itemType; }
  /// Null when the storage has no record of the type.
  void InitCard(std::shared_ptr<ItemData> item);
  void UpdateItemQuantity();
  bool CanUse() const { return currentQuantity > 0; }
  /// Percent of a plant's health.
  float GetValue() const { return itemData ? static_cast<float>(itemData->value) : 0; }
  /// Takes one from the storage record.
  void UseItem();

 private:
  ItemType itemType = ItemType::smallhealth;
  Ref<Text> quantityTxt, valueTxt;
  std::shared_ptr<ItemData> itemData;
  int currentQuantity = 0;
};

/// The heal button of the plant detail screen and the tray of potions that it opens. A request that fails or is
/// refused changes nothing.
class HealPopup : public Component {
 public:
  static void Describe(Schema<HealPopup>& schema);

  /// `onHealed` runs after each potion, unless the popup has gone on to another plant by then.
  void InitPopup(std::shared_ptr<PlantData> plant, Action onHealed);
  void OnEnablePopup();
  void OnDisablePopup();
  /// For a plant that needs no healing.
  void SetFullState();
  void SetNormalState();

  /// Leads to the shop when the card has run out, and also while another potion is on its way.
  void OnClickHeal(const Ref<HealCard>& card);
  static void BuyItem();

 private:
  void OnEnable() override;
  Task<> Heal(Ref<HealCard> card);
  Task<> HealSuccess(std::shared_ptr<PlantData> plant, Ref<HealCard> card);

  Ref<GrayButton> healBtn;
  std::vector<Ref<HealCard>> healCards;
  std::shared_ptr<PlantData> plantData;
  bool isUsingItem = false;
  /// Whether the tray is open.
  bool isEnable = false;
  Action callback;
};

}  // namespace qm
