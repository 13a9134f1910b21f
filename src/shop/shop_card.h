#pragma once

#include "data/records/items/item_data.h"
#include "data/records/record_list.h"
#include "engine/scene/template.h"

namespace qm {

class PurchaseConfirmPanelController;
class ShopTooltipController;
class Text;
struct TypeValueData;

/// What a shop asks of its cards.
class IShopItemCard {
 public:
  /// The `img` of the catalogue item that it sells.
  virtual const std::string& GetId() const = 0;
  virtual void InitItem(std::shared_ptr<ItemData> item) = 0;
  virtual void OnPurchaseConfirmed() = 0;
  virtual void OnClickBuy() = 0;
  virtual void OnPurchaseSuccess() = 0;

 protected:
  ~IShopItemCard() = default;
};

/// Gives each card below the view the first item of the catalogue whose `img` is the card's id. A card that none
/// matches keeps what it shows.
void BindShopCards(const Node& view, const RecordList<ItemData>& catalogue);

/// A tab of gold packs, which the catalogue fills when it is told.
class ShopGoldTab : public Component {
 public:
  void InitData(const RecordList<ItemData>& catalogue) const { BindShopCards(GetNode(), catalogue); }
};

/// Sells one catalogue item: it checks the balance, asks, buys, and hands the item to the reward panel, whose claim
/// takes the price. A refused purchase changes nothing, and a card without an item ignores taps.
///
/// Only OnClickBuy and OnPurchaseSuccess need the menu, so a card for another scene overrides these two.
class ShopCard : public Component, public IShopItemCard {
 public:
  static void Describe(Schema<ShopCard>& schema);

  const std::string& GetId() const override { return cardId; }
  void InitItem(std::shared_ptr<ItemData> item) override;
  /// Ignored while this card's last purchase is under way.
  void OnPurchaseConfirmed() override { Buy(); }
  void OnClickBuy() override;
  void OnPurchaseSuccess() override;

  /// Gold that is short is made up in gems. The analytics know these by name; moxa is the token currency.
  enum class Currency { gold, gem, moxa };

 protected:
  /// `amount` is the number of the item that a purchase grants. Without a `rewardType` the item's own holds.
  ShopCard(Currency currency, int ItemData::* amount, std::string rewardType, std::string itemNameTracking);

  /// Asks under the canvas whether to buy, once the balance covers the price; null after telling the player that it
  /// does not.
  Ref<PurchaseConfirmPanelController> AskToBuy(const Ref<Node>& canvas);
  /// What a purchase grants.
  std::shared_ptr<TypeValueData> Bought() const;

  Template confirmBuyPanel;
  std::string cardId, rewardType, itemNameTracking;
  std::shared_ptr<ItemData> itemData;
  bool isBuying = false;

 private:
  Task<> Buy();

  Currency currency;
  int ItemData::* amount;

  Ref<Text> priceTxt;
  // A card may do without any of these.
  Ref<Text> nameTxt, quantityTxt;
  Ref<ShopTooltipController> shopTooltip;
};

}  // namespace qm
