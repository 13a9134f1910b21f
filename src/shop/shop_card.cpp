/*
 * Carries a purchase from the tap on a card to the reward panel. BindShopCards hands out the
 * items, AskToBuy checks the balance and opens the confirmation, and a confirmed card runs Buy.
 * Once the server agrees, OnPurchaseSuccess queues the reward with Pay as its callback, so the
 * price is booked there and not in Buy. The item is null until InitItem has run, which AskToBuy
 * and Buy both test.
 */
#include "shop/shop_card.h"

#include "core/tool_helper.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/items/rewards.h"
#include "data/shared_list.h"
#include "engine/serial/schema.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "shop/purchase.h"
#include "shop/purchase_confirm_panel_controller.h"
#include "shop/shop_tooltip_controller.h"

namespace qm {
namespace {

using Currency = ShopCard::Currency;

Price PriceIn(Currency currency, int amount) {
  return {.gold = currency == Currency::gold ? amount : 0,
          .gem = currency == Currency::gem ? amount : 0,
          .gmoxa = currency == Currency::moxa ? amount : 0};
}

bool CanAfford(const Price& price) {
  const UserData& user = User();
  // Missing gold is counted as gems: for a price of 500 with 300 gold held, the player needs the
  // gems for 200. PriceIn fills one currency, so the other amounts are 0.
  return user.gem >= price.gem + ToolHelper::GemsForShortfall(price.gold, user.Gold()) &&
         user.gmoxa >= static_cast<float>(price.gmoxa);
}

void Pay(Currency currency, int price) {
  switch (currency) {
    case Currency::gold:
      Menu().SpentGolds(price, "");
      break;
    case Currency::gem:
      Menu().SpentGems(price);
      User().gem -= price;
      break;
    case Currency::moxa:
      Menu().DecreaseGMoxa(static_cast<float>(price));
      User().gmoxa -= static_cast<float>(price);
      break;
  }
}

}  // namespace

ShopCard::ShopCard(Currency currency, int ItemData::* amount, std::string rewardType, std::string itemNameTracking)
    : rewardType(std::move(rewardType)),
      itemNameTracking(std::move(itemNameTracking)),
      currency(currency),
      amount(amount) {}

void ShopCard::Describe(Schema<ShopCard>& schema) {
  schema.Field("cardId", &ShopCard::cardId).Field("confirmBuyPanel", &ShopCard::confirmBuyPanel);
  schema.Field("rewardType", &ShopCard::rewardType).Field("itemNameTracking", &ShopCard::itemNameTracking);
  schema.Field("nameTxt", &ShopCard::nameTxt).Field("quantityTxt", &ShopCard::quantityTxt);
  schema.Field("priceTxt", &ShopCard::priceTxt).Field("shopTooltip", &ShopCard::shopTooltip);
  schema.Handler("OnClickBuy", &ShopCard::OnClickBuy);
}

void ShopCard::InitItem(std::shared_ptr<ItemData> item) {
  itemData = std::move(item);
  // The constructor chose which field of the item holds the amount. Bought reads the same one, so
  // the number on the card is the number granted.
  const int count = (*itemData).*amount;
  if (quantityTxt) quantityTxt->SetText("x" + (currency == Currency::gold ? fmt::to_string(count) : FormatN0(count)));
  if (priceTxt) priceTxt->SetText(FormatN0(itemData->price));
  if (nameTxt) nameTxt->SetText(itemData->name);
  if (shopTooltip) shopTooltip->InitData(itemData->description);
}

void BindShopCards(const Node& view, const RecordList<ItemData>& catalogue) {
  for (const auto& card : view.GetAllInChildren<IShopItemCard>()) {
    if (auto item = FirstWhere(catalogue, Is(&ItemData::img, card->GetId()))) card->InitItem(std::move(item));
  }
}

void ShopCard::OnClickBuy() {
  // AskToBuy also returns null for a card without an item, so the item is tested first; otherwise
  // an empty gold card would open the gold tab. Cards in other currencies stop at the tooltip.
  if (itemData && !AskToBuy(Menu().OverlayCanvas()) && currency == Currency::gold) Menu().OnClickShop(kShopGold);
}

Ref<PurchaseConfirmPanelController> ShopCard::AskToBuy(const Ref<Node>& canvas) {
  if (!itemData) return {};
  const Price price = PriceIn(currency, itemData->price);
  if (!CanAfford(price)) {
    // A gold card reports missing gems too, since gems would have had to cover the gold that is
    // short.
    Ui().ShowTooltip(Localize("Common", currency == Currency::moxa ? "common_no_moxa" : "common_no_gem"));
    return {};
  }
  auto panel = confirmBuyPanel.Instantiate<PurchaseConfirmPanelController>(canvas);
  // The panel may outlive the card, so the callback holds a reference that it can test instead of
  // a bare pointer.
  panel->InitData(Localize("Menu", "menu_shop_cf_buy"), price, [card = Ref(this)] {
    if (card) card->OnPurchaseConfirmed();
  });
  return panel;
}

std::shared_ptr<TypeValueData> ShopCard::Bought() const {
  return std::make_shared<TypeValueData>(rewardType.empty() ? itemData->type : rewardType, (*itemData).*amount);
}

Task<> ShopCard::Buy() {
  if (isBuying || !itemData) co_return;
  const BusyScope busy(isBuying);
  // The card may be destroyed while the server answers, so its members are read afterwards only if
  // this reference still holds.
  const Ref<ShopCard> card = this;
  if (!co_await BuyItem(itemData->id)) co_return;
  if (card) {
    OnPurchaseSuccess();
  } else {
    // Its scene has gone, and the reward panel with it.
    Database().LoadStartData();
  }
}

void ShopCard::OnPurchaseSuccess() {
  // Currency and price are copied, because the callback may run after the card has gone or been
  // given another item.
  Menu().QueueReward({Bought()}, [paidIn = currency, price = itemData->price] { Pay(paidIn, price); });
  // Reported as soon as the server agrees, without waiting for the claim.
  PlayerAnalytics::SpendCurrency(EnumName(currency), itemData->price, itemNameTracking);
}

}  // namespace qm
