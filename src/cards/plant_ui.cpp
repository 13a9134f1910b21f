/*
 * Draws a plant record on a small card and keeps its state of life up to date. Init fills the
 * fixed parts and then calls UpdateRevivalStatus, which shows either the health bar or the dead
 * overlay with a countdown. When the countdown ends, it revives the plant in the shared record,
 * switches the card back to the health bar and notifies the derived class. At most one countdown
 * runs per card, held in revivalCorountine.
 */
#include "cards/plant_ui.h"

#include "cards/card_parts.h"
#include "cards/orb_cards.h"
#include "core/message_manager.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/distribute_image.h"

namespace qm {
namespace {

// The cast drops the fraction, so 99.9 reads 99%.
std::string HealthText(const PlantData& plant) { return fmt::format("{}%", static_cast<int>(plant.stats.PercentHp())); }

}  // namespace

void PlantUI::Describe(Schema<PlantUI>& schema) {
  schema.Field("iconPlant", &PlantUI::iconPlant)
      .Field("bgRarity", &PlantUI::bgRarity)
      .Field("iconClass", &PlantUI::iconClass)
      .Field("classBg", &PlantUI::classBg)
      .Field("topImg", &PlantUI::topImg)
      .Field("lvText", &PlantUI::lvText)
      .Field("hpText", &PlantUI::hpText)
      .Field("stateFill", &PlantUI::stateFill)
      .Field("titleText", &PlantUI::titleText)
      .Field("nameText", &PlantUI::nameText)
      .Field("revivalTimeText", &PlantUI::revivalTimeText)
      .Field("stars", &PlantUI::stars)
      .Field("revival", &PlantUI::revival)
      .Field("orbs", &PlantUI::orbs)
      .Handler("OnClickSelectCard", &PlantUI::OnClickSelectCard)
      .Handler("OnClickDeselectCard", &PlantUI::OnClickDeselectCard);
}

void PlantUI::Init(std::shared_ptr<PlantData> plant, Action onSelect, Action onDeselect) {
  // The countdown reads plantData on every round, so it must stop before the plant is exchanged;
  // otherwise it would go on with the new plant.
  revivalCorountine.Stop();
  plantData = std::move(plant);
  for (const auto& image : {bgRarity, classBg, topImg}) image->SetSpriteWithRare(plantData->rarity);
  iconClass->SetSpriteWithRare(plantData->classType);
  ShowSkeleton(*iconPlant, PlantSkeleton(plantData->Skin()), "idleR");
  lvText->SetText(plantData->level);
  titleText->SetText(EscapeMarkup(plantData->name));
  nameText->SetText(plantData->isNFT ? "#" + EscapeMarkup(plantData->nftId) : "");
  for (int slot = 0; slot < std::ssize(orbs); ++slot) {
    // With three slots on the card and an orbslot of 2, slots 0 and 1 are filled and slot 2 is
    // hidden.
    const bool open = slot < plantData->orbslot;
    orbs[slot]->SetActive(open);
    if (open) orbs[slot]->InitData(plantData->GetOrbDataAtIndex(slot));
  }
  ShowStars(stars, plantData->star);
  UpdateRevivalStatus(*plantData);
  OnSelect = std::move(onSelect);
  OnDeselect = std::move(onDeselect);
}

// The argument decides between the living and the dead look, but the bar and the countdown read
// plantData, so pass the card's own plant.
void PlantUI::UpdateRevivalStatus(const PlantData& plant) {
  revivalCorountine.Stop();
  ShowDead(LooksDead(plant));
  if (!LooksDead(plant)) return RefillHealBar();
  stateFill->SetActive(false);
  hpText->SetText(HealthText(plant));
  StartCountdown();
}

void PlantUI::RefillHealBar() {
  stateFill->SetActive(true);
  hpText->SetText(HealthText(*plantData));
  const float lostShare = plantData->GetLostHealPercent() / 100;
  // The bar is cut from the right: with 25 percent lost and a width of 200, the inset is 50 and
  // 150 stay visible.
  stateFill->SetInsets({.right = stateFill->GetNode().Size().x * lostShare});
}

void PlantUI::RedrawIfChanged(const Message& message) {
  if (!Shows(message.Get<std::string>(0))) return;
  // A message without a record changes nothing. The redraw passes empty callbacks, which in this
  // class replace those the card held.
  if (const auto& changed = message.Get<std::shared_ptr<PlantData>>(1)) Init(changed, {}, {});
}

void PlantUI::StartCountdown() {
  // A card drawn while inactive gets no countdown from Init; a derived class can call this again
  // once the card is active.
  if (!plantData || !LooksDead(*plantData) || !revivalTimeText || !IsActive()) return;
  revivalCorountine.Stop();
  revivalCorountine = StartRoutine(CalculateRevivalTime());
}

Routine PlantUI::CalculateRevivalTime() {
  revivalTime = plantData->GetRevivalLeftTime(ServerNow());
  while (revivalTime > 0) {
    // The time left is worked out from the server's clock each round instead of counted down, so
    // late wake-ups do not add up. The loop ends one round after this reaches 0, and the text
    // shows whole seconds, 2.5 as 2.
    revivalTime = std::max(plantData->GetRevivalLeftTime(ServerNow()), 0.0);
    revivalTimeText->SetText(ToolHelper::FormatHoursMinutesSeconds(static_cast<float>(std::floor(revivalTime))));
    co_await RealSeconds(1);
  }
  // The record is revived before the bar is refilled, because the bar takes its health from that
  // record.
  plantData->OnRevival();
  ShowDead(false);
  RefillHealBar();
  OnRevived();
}

void PlantUI::ShowDead(bool dead) {
  revival->SetActive(dead);
  iconPlant->SetGrey(dead);
  // Speed 0 freezes a dead plant in its pose, and 1 lets it move again.
  iconPlant->SetSpeed(dead ? 0 : 1);
}

}  // namespace qm
