/*
 * Registers the kinds of card and adds what two of them do differently. The gold card also reports
 * the gold gained, while the free card skips balance, confirmation and price: it asks the server
 * for the gift and queues it without a payment callback.
 */
#include "shop/shop_cards.h"

#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/items/rewards.h"
#include "engine/scene/component_registry.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "shop/purchase.h"

namespace qm {

QM_COMPONENT(ShopItemCard);
QM_COMPONENT(ShopChestCard);
QM_COMPONENT(ShopTicketCard);
QM_COMPONENT(ShopRareTicketCard);
QM_COMPONENT(ShopDoubleRewardCard);
QM_COMPONENT(ShopGoldCard);
QM_COMPONENT(ShopFreeItemCard);

void ShopGoldCard::Describe(Schema<ShopGoldCard>& schema) {
  // A second name for the field that the base calls cardId, so GetId works with either.
  schema.Base<ShopCard>().Field("goldcardId", &ShopGoldCard::cardId);
}

void ShopGoldCard::OnPurchaseSuccess() {
  PlayerAnalytics::EarnCurrency("gold", itemData->value, itemNameTracking);
  ShopCard::OnPurchaseSuccess();
}

void ShopFreeItemCard::Describe(Schema<ShopFreeItemCard>& schema) {
  schema.Base<ShopCard>().Field("panel", &ShopFreeItemCard::panel);
}

void ShopFreeItemCard::ShowCard() {
  panel->SetActive(true);
  // If the catalogue lacks the id, the panel is still shown; with no item bound, a tap then just
  // hides it.
  if (auto item = Database().GetItemWithImgId(cardId)) InitItem(std::move(item));
}

Task<> ShopFreeItemCard::ClaimItemAsync() {
  if (isBuying) co_return;
  if (itemData) {
    const BusyScope busy(isBuying);
    const LoadingVeil veil;
    // Built before the wait, so the callback need not read the card's item.
    const auto gift = std::make_shared<TypeValueData>(itemData->type, itemData->quantity);
    co_await Api().GetDataFromServer(Subdirectory::GetItemTut / itemData->id, [&](const std::string& answer) {
      if (IsPurchaseAccepted(answer) && MngMenu::Instance) Menu().QueueReward({gift});
    });
  }
  panel->SetActive(false);
}

}  // namespace qm
