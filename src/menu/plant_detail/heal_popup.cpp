/*
 * Offers healing items for one plant and spends them through the server. OnEnable binds the cards
 * to the stored items, InitPopup supplies the plant and the callback, and a tap leads to the shop
 * or to Heal. Unless the server refuses, HealSuccess raises the health, takes one item off and
 * announces the change.
 */
#include "menu/plant_detail/heal_popup.h"

#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/plant_care.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "ui/buttons.h"

namespace qm {
namespace {

constexpr int kCardRedrawMilliseconds = 200;

}  // namespace

QM_COMPONENT(HealCard);
QM_COMPONENT(HealPopup);

void HealCard::Describe(Schema<HealCard>& schema) {
  schema.Field("itemType", &HealCard::itemType)
      .Field("quantityTxt", &HealCard::quantityTxt)
      .Field("valueTxt", &HealCard::valueTxt);
}

void HealCard::InitCard(std::shared_ptr<ItemData> item) {
  itemData = std::move(item);
  valueTxt->SetText(itemData ? fmt::format("+{}%", itemData->value) : "");
  UpdateItemQuantity();
}

void HealCard::UpdateItemQuantity() {
  // A missing item and a negative quantity both count as 0, so a stored -1 is never shown as a
  // number.
  currentQuantity = itemData ? std::max(itemData->quantity, 0) : 0;
  quantityTxt->SetText(CanUse() ? fmt::format("x{}", currentQuantity) : Localize("Common", "common_buy"));
}

void HealCard::UseItem() {
  if (itemData) --itemData->quantity;
  UpdateItemQuantity();
}

void HealPopup::Describe(Schema<HealPopup>& schema) {
  schema.Field("healBtn", &HealPopup::healBtn)
      .Field("healCards", &HealPopup::healCards)
      .Handler("OnClickHeal", &HealPopup::OnClickHeal);
}

void HealPopup::OnEnable() {
  // The items are looked up at each enabling, so the cards pick up quantities that changed while
  // the popup was away.
  for (const auto& card : healCards) card->InitCard(StoredItem(card->GetItemType()));
}

void HealPopup::InitPopup(std::shared_ptr<PlantData> plant, Action onHealed) {
  plantData = std::move(plant);
  callback = std::move(onHealed);
}

void HealPopup::OnEnablePopup() {
  healBtn->SetInteractable(true);
  isEnable = true;
  Get<Animator>()->Play("On");
}

void HealPopup::OnDisablePopup() {
  isEnable = false;
  Get<Animator>()->Play("Off");
}

void HealPopup::SetFullState() {
  healBtn->SetInteractable(false);
  // The test keeps a popup that is already closed from playing its closing animation again.
  if (isEnable) OnDisablePopup();
}

void HealPopup::SetNormalState() { healBtn->SetInteractable(true); }

void HealPopup::OnClickHeal(const Ref<HealCard>& card) {
  if (isUsingItem || !card->CanUse()) return BuyItem();
  Heal(card);
}

void HealPopup::BuyItem() { Menu().OnClickShop(kShopItems); }

Task<> HealPopup::Heal(Ref<HealCard> card) {
  // The scope object lives as long as this coroutine, so the flag covers the whole wait for the
  // server.
  const BusyScope busy(isUsingItem);
  // InitPopup may put another plant into the member during the request, and the answer has to heal
  // the plant that the item was used on.
  const auto plant = plantData;
  co_await Api().PostDataToServer(Subdirectory::UseItem, UseItemBody(card->GetItemType(), *plant),
                                  [&](const std::string& answer) {
                                    const auto envelope = ReadAnswer<std::string>(answer);
                                    const bool refused = envelope && envelope->Refused();
                                    if (card && !refused) HealSuccess(CachedPlant(plant), card);
                                  });
}

Task<> HealPopup::HealSuccess(std::shared_ptr<PlantData> plant, Ref<HealCard> card) {
  // The card's value is added to the present percentage: at 50 percent, a card worth 20 asks for
  // 70.
  plant->stats.SetPercentHp(plant->stats.PercentHp() + card->GetValue());
  card->UseItem();
  Audio().PlayUseItemAudio();
  // The callback belongs to the plant the popup shows now, so it is left out if that has changed
  // since the tap.
  if (callback && plantData->id == plant->id) callback();
  Bus().SendMessage(ObserverMessageType::OnChangeHealPlantInMenu, {plant->id, plant});
  // Heal does not await this task, so the busy flag may fall during the wait. The record is held
  // by value and outlives Heal's own copy.
  co_await Delay(kCardRedrawMilliseconds);
  AnnouncePlantChange(plant);
}

}  // namespace qm
