/*
 * Runs one item from selection to use. Selecting it hands the suitable plant boxes a callback; a
 * tap on one leads to EffectOn, which asks the subclass to apply the item and only then ends the
 * selection and counts the use. Subclasses decide who is a target and whether the effect is
 * refused. The box has to lie under the hub in the scene, because it finds the hub among its
 * parents.
 */
#include "battle/items/item_box_controller.h"

#include "battle/arena_link.h"
#include "battle/game_play_controller.h"
#include "battle/hud/battle_hub_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/audio_controller.h"
#include "data/player_analytics.h"
#include "engine/scene/component_registry.h"

namespace qm {

void ItemBoxController::Describe(Schema<ItemBoxController>& schema) {
  using Self = ItemBoxController;
  schema.Field("itemTypeEnum", &Self::itemTypeEnum);
  schema.Field("itemImg", &Self::itemImg).Field("bgItemImg", &Self::bgItemImg).Field("quantityTxt", &Self::quantityTxt);
  schema.Field("HighlightGo", &Self::highlightGo).Field("cancelBtn", &Self::cancelBtn);
  schema.Field("useItemSfx", &Self::useItemSfx);
}

void ItemBoxController::OnCreate() { battleHub = GetNode().GetInParents<BattleHubController>(); }

void ItemBoxController::SetupDataIngame(std::shared_ptr<ItemData> item) {
  broughtIn = true;
  // A quantity of 5 with a limit of 3 gives 3 uses, and a quantity of 0 still gives 1. This is
  // worked out before the item is moved away.
  const int uses = std::max(1, std::min(item->quantity, item->limit));
  Show(std::move(item), uses);
}

void ItemBoxController::SetUpdata(std::shared_ptr<ItemData> item) {
  const int uses = item->quantity;
  Show(std::move(item), uses);
}

void ItemBoxController::Show(std::shared_ptr<ItemData> item, int uses) {
  itemData = std::move(item);
  quantity = currentQuantity = uses;
  ShowQuantity();
  SetActive(true);
}

void ItemBoxController::ShowQuantity() { quantityTxt->SetText(fmt::format("{}/{}", currentQuantity, quantity)); }

void ItemBoxController::ShowSelected(bool selected) {
  highlightGo->SetActive(selected);
  cancelBtn->SetActive(selected);
}

bool ItemBoxController::IsPlaying() {
  // The arena's own state decides where there is one; the game play controller is asked only
  // without it.
  const Ref<ArenaLink> arena = ArenaLink::Find();
  return arena ? arena->IsPlaying() : GamePlayController::Instance()->IsPlaying();
}

bool ItemBoxController::IsTarget(const PlantController& plant) const { return plant.IsLive(); }

void ItemBoxController::OnSelectItem() {
  isUsing = true;
  // The box already counts as in use here, though nothing is highlighted, so a cancel message
  // still resets it.
  if (!CanOffer()) return;
  ShowSelected(true);
  const auto effect = [self = Ref(this)](const Ref<PlantController>& plant) { return self && self->EffectOn(plant); };
  for (const Ref<PlantBoxController>& box : battleHub->PlantBoxes()) {
    // The test for a plant must precede IsTarget, which takes a reference.
    if (!box->IsActive() || !box->GetPlant() || !IsTarget(*box->GetPlant())) continue;
    box->ActiveBlur();
    box->AddEvent(effect, itemTypeEnum);
  }
}

void ItemBoxController::OnDeselectItem() {
  isUsing = false;
  ShowSelected(false);
  battleHub->CancelUseItem();
}

bool ItemBoxController::EffectOn(const Ref<PlantController>& plant) {
  // A refusal returns before anything changes, so the selection stays and another plant can be
  // tapped.
  if (!plant || !Apply(*plant)) return false;
  // Withdraws all the targets, so one selection spends at most one use.
  OnDeselectItem();
  OnUsedItem();
  return true;
}

void ItemBoxController::OnUsedItem() {
  --currentQuantity;
  ShowQuantity();
  if (!CanUseItem()) Blur();
  Audio().PlaySfx(useItemSfx);
  PlayerAnalytics::LogEvent("item_used", {{"source", "pve"}, {"name", std::string(EnumName(itemTypeEnum))}});
}

void ItemBoxController::Blur() {
  itemImg->SetColor(kBlurColor);
  bgItemImg->SetColor(kBlurColor);
}

}  // namespace qm
