#pragma once

#include "shop/shop_cards.h"
#include "ui/popup.h"

namespace qm {

/// A card of the farm's shop. It asks on the farm, and its reward panel is the farm's, whose claim takes the gems
/// through the resource bar.
template <class Card>
class FarmShopCard : public Card {
 public:
  using Card::Card;

  void OnClickBuy() override;
  void OnPurchaseSuccess() override;
};

/// Water or spin turns, for gems.
class ShopFarmCard : public FarmShopCard<ShopCard> {
 public:
  static void Describe(Schema<ShopFarmCard>& schema);

  ShopFarmCard() : FarmShopCard(Currency::gem, &ItemData::value, "", "gem_to_gold") {}
};

/// Gold, for gems, on the farm.
class ShopFarmGoldCard : public FarmShopCard<ShopGoldCard> {
 public:
  static void Describe(Schema<ShopFarmGoldCard>& schema);
};

/// The tab of farm items, whose cards the catalogue fills each time it is shown.
class ShopFarmTab : public ShopGoldTab {
 private:
  void OnEnable() override;
};

/// The farm's shop: a tab of farm items and one of gold packs, shown one at a time.
class FarmShopController : public Popup {
 public:
  static void Describe(Schema<FarmShopController>& schema);

  void OnClickFarmTab();
  void OnClickGoldTab();
  void SetCurrentTab(const Ref<Node>& tab);
  void SetCurrentLabeTab(const Ref<Node>& label);

 private:
  /// Opens at the farm items.
  void OnEnable() override;

  Ref<ShopFarmTab> shopFarmView;
  Ref<ShopGoldTab> shopGoldView;
  Ref<Node> farmLabelTab, goldLabelTab;
  Ref<Node> currentTab, currentLabel;
};

/// Opens the farm's shop.
class FarmShopBtnController : public Component {
 public:
  static void Describe(Schema<FarmShopBtnController>& schema);

  void OnClickShop();

 private:
  Template shopPanel;
};

}  // namespace qm
