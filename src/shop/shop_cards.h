#pragma once

#include "shop/shop_card.h"

// The kinds of card. They differ in what they cost and grant, and in what the analytics call the purchase.

namespace qm {

class ShopItemCard : public ShopCard {
 public:
  ShopItemCard() : ShopCard(Currency::gold, &ItemData::quantity, "", "buy_item") {}

 protected:
  using ShopCard::ShopCard;
};

class ShopChestCard : public ShopItemCard {
 public:
  ShopChestCard() : ShopItemCard(Currency::gem, &ItemData::value, "", "buy_chest") {}
};

class ShopTicketCard : public ShopItemCard {
 public:
  ShopTicketCard() : ShopItemCard(Currency::gem, &ItemData::value, "pvpticket", "buy_ticket") {}
};

class ShopRareTicketCard : public ShopItemCard {
 public:
  ShopRareTicketCard() : ShopItemCard(Currency::moxa, &ItemData::value, "pvpticket", "buy_ticket") {}
};

class ShopDoubleRewardCard : public ShopItemCard {
 public:
  ShopDoubleRewardCard() : ShopItemCard(Currency::gem, &ItemData::quantity, "x2event", "buy_x2event") {}
};

class ShopGoldCard : public ShopCard {
 public:
  static void Describe(Schema<ShopGoldCard>& schema);

  ShopGoldCard() : ShopCard(Currency::gem, &ItemData::value, "gold", "gem_to_gold") {}
  void OnPurchaseSuccess() override;
};

/// The tutorial's gift. Its node stays active, so that it can be found while its panel is hidden.
class ShopFreeItemCard : public ShopItemCard {
 public:
  static void Describe(Schema<ShopFreeItemCard>& schema);

  void ShowCard();
  void OnClickBuy() override { ClaimItemAsync(); }
  /// The panel is hidden afterwards, whether or not the server gave the item.
  Task<> ClaimItemAsync();

 private:
  Ref<Node> panel;
};

}  // namespace qm
