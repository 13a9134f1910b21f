/*
 * Runs the farm's own shop, where purchases are paid in gems. Its cards build on the ordinary shop
 * cards and supply two steps themselves: where the confirmation appears and how a finished
 * purchase is booked. The shop panel switches between a farm view and a gold view, tracking one
 * shown tab and one shown label, and a button opens it on the farm's canvas.
 */
#include "farm/market/farm_shop.h"

#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/items/rewards.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "farm/farm_reward_panel_controller.h"
#include "farm/farming_manager.h"
#include "shop/purchase_confirm_panel_controller.h"

namespace qm {
namespace {

constexpr char kTrackingName[] = "gem_to_gold";

}  // namespace

// The cards
// -------------------------------------------------------------------------------------------------

template <class Card>
void FarmShopCard<Card>::OnClickBuy() {
  // AskToBuy may return no panel, in which case there is nothing to place.
  if (const auto panel = this->AskToBuy(Farm().cameraCanvas)) PlaceOnFarm(panel->GetNode());
}

template <class Card>
void FarmShopCard<Card>::OnPurchaseSuccess() {
  const auto bought = this->Bought();
  const int gained = static_cast<int>(bought->value);
  const int price = this->itemData->price;
  const auto panel = FindFirst<FarmRewardPanelController>();
  if (panel && FarmingManager::Instance()) {
    // The gems leave in this callback rather than at once. It captures the price by value and
    // looks for the farm again, so it depends on neither the card nor the farm still existing when
    // it runs.
    panel->InitData({bought}, nullptr, [price] {
      if (FarmingManager::Instance()) Farm().UseGems(price);
    });
  } else {
    Database().LoadStartData();
  }
  PlayerAnalytics::EarnCurrency("gold", gained, kTrackingName);
  PlayerAnalytics::SpendCurrency("gem", price, kTrackingName);
}

// The members are defined in this file, so each base card needs its instantiation here or its
// users fail to link.
template class FarmShopCard<ShopCard>;
template class FarmShopCard<ShopGoldCard>;

QM_COMPONENT(ShopFarmCard);
QM_COMPONENT(ShopFarmGoldCard);
QM_COMPONENT(ShopFarmTab);

void ShopFarmCard::Describe(Schema<ShopFarmCard>& schema) {
  schema.Base<ShopCard>().Field("id", &ShopFarmCard::cardId);
}

void ShopFarmGoldCard::Describe(Schema<ShopFarmGoldCard>& schema) { schema.Base<ShopGoldCard>(); }

void ShopFarmTab::OnEnable() { InitData(*Database().defaultItems); }

// The panel
// -------------------------------------------------------------------------------------------------

QM_COMPONENT(FarmShopController);
QM_COMPONENT(FarmShopBtnController);

void FarmShopController::Describe(Schema<FarmShopController>& schema) {
  using Self = FarmShopController;
  schema.Base<Popup>().Field("shopFarmView", &Self::shopFarmView).Field("shopGoldView", &Self::shopGoldView);
  schema.Field("farmLabelTab", &Self::farmLabelTab).Field("goldLabelTab", &Self::goldLabelTab);
  schema.Handler("OnClickFarmTab", &Self::OnClickFarmTab).Handler("OnClickGoldTab", &Self::OnClickGoldTab);
}

void FarmShopController::OnEnable() {
  shopGoldView->InitData(*Database().defaultItems);
  // Only the first enabling picks the farm tab; enabling the panel again keeps the tab that was
  // shown.
  if (!currentTab) OnClickFarmTab();
}

void FarmShopController::OnClickFarmTab() {
  SetCurrentTab(shopFarmView->GetNode());
  SetCurrentLabeTab(farmLabelTab);
}

void FarmShopController::OnClickGoldTab() {
  SetCurrentTab(shopGoldView->GetNode());
  SetCurrentLabeTab(goldLabelTab);
}

namespace {

/// Hides the one that was shown, if any, and shows the other.
void Switch(Ref<Node>& shown, const Ref<Node>& next) {
  // Hiding comes first so that choosing the current tab again ends with it visible; in the other
  // order it would be left hidden. On the first call nothing is hidden, so the other node has to
  // start inactive in the scene.
  if (shown) shown->SetActive(false);
  next->SetActive(true);
  shown = next;
}

}  // namespace

void FarmShopController::SetCurrentTab(const Ref<Node>& tab) { Switch(currentTab, tab); }
void FarmShopController::SetCurrentLabeTab(const Ref<Node>& label) { Switch(currentLabel, label); }

void FarmShopBtnController::Describe(Schema<FarmShopBtnController>& schema) {
  schema.Field("shopPanel", &FarmShopBtnController::shopPanel)
      .Handler("OnClickShop", &FarmShopBtnController::OnClickShop);
}

void FarmShopBtnController::OnClickShop() { OpenOnFarm(shopPanel); }

}  // namespace qm
