/*
 * Lists the orbs that a slot may take and connects the buttons of the detail beside the list to
 * the slot. InitPanel hands the slot's orb, the unused orbs and the slot's callbacks to Open;
 * ShowDetail gives the detail panel closures that lead back here to equip, take off or evolve.
 * After an evolution the slot is told first, and after a short wait the plant detail is redrawn
 * and the selector closes.
 */
#include "progression/slots/orb_selector.h"

#include "cards/orb_cards.h"
#include "cards/select_plant_icon.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/plant_detail/plant_detail.h"
#include "menu/shell/mng_menu.h"
#include "progression/evolution/evolve_orb_panel_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

constexpr int kRedrawDelayMilliseconds = 200;
constexpr int kTopRarityToEvolve = 4;
constexpr int kTopStarsToEvolve = 4;

}  // namespace

QM_COMPONENT(OrbDetailController);
QM_COMPONENT(OrbSelector);

// The rarity may equal its bound, but the stars must lie below theirs: rarity 4 with 3 stars
// passes, while rarity 5 or a fourth star does not. An orb with `isNFT` set is refused whatever
// its values.
bool CanEvolveInSelector(const OrbData& orb) {
  return !orb.isNFT && orb.rarity <= kTopRarityToEvolve && orb.star < kTopStarsToEvolve;
}

void OrbDetailController::Describe(Schema<OrbDetailController>& schema) {
  using Self = OrbDetailController;
  schema.Base<SlotDetail>().Field("crrOrbCard", &Self::crrOrbCard).Field("orbNameTxt", &Self::orbNameTxt);
  schema.Field("descriptionTxt", &Self::descriptionTxt).Field("orbStats", &Self::orbStats);
  schema.Field("evolveOrbPanel", &Self::evolvePanel);
}

void OrbDetailController::Draw(const std::shared_ptr<OrbData>& orbData) {
  orbNameTxt->SetText(EscapeMarkup(orbData->name));
  descriptionTxt->SetText(EscapeMarkup(orbData->description));
  // The stats widget may be left out of a layout; the name, the description and the card may not.
  if (orbStats) orbStats->InitData(*orbData);
  crrOrbCard->InitCard(orbData, {}, {});
}

void OrbSelector::Describe(Schema<OrbSelector>& schema) {
  using Self = OrbSelector;
  schema.Field("orbCardTemplate", &Self::cardTemplate).Field("orbDetaiPanel", &Self::detailPanel);
  schema.Field("selectedOrbIcon", &Self::selectedIcon).Field("scrollRect", &Self::scrollRect);
  schema.Field("orbSlotIndexTxt", &Self::orbSlotIndexTxt);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

void OrbSelector::InitPanel(std::shared_ptr<OrbData> slotOrb, OrbAction onEquipOrb, Action onUnEquipOrb,
                            Action onCancel, OrbAction onSuccessEvolveOrb, int orbIndex) {
  // The index counts from 0 and the title from 1, so index 0 reads as slot 1.
  orbSlotIndexTxt->SetText(Localize("Menu", "orb_slot_title", orbIndex + 1));
  Open(std::move(slotOrb), Database().GetOrbUnused(), std::move(onEquipOrb), std::move(onUnEquipOrb),
       std::move(onCancel), std::move(onSuccessEvolveOrb));
}

void OrbSelector::ShowDetail(int index) {
  const auto orb = orbDatas.at(index);
  // The closures may be called after the selector is gone, so each tests this reference first.
  // They also keep the orb itself rather than its index, so a button acts on the orb that was
  // drawn even if the list changes.
  const Ref<OrbSelector> self = this;
  detailPanel->SetupData(
      slotRecord, orb,
      [self, orb] {
        if (self) self->OnEquipOrb(orb);
      },
      [self] {
        if (self) self->OnUnEquipOrb();
      },
      [self](std::shared_ptr<EvolveOrbResponseData> answer) {
        if (self) self->OnSuccessEvolOrb(std::move(answer));
      });
}

void OrbSelector::DrawCard(OrbCardIngame& card, const std::shared_ptr<OrbData>& orb) { card.InitCard(orb, {}, {}); }

Task<> OrbSelector::OnSuccessEvolOrb(std::shared_ptr<EvolveOrbResponseData> answer) {
  const Ref<OrbSelector> self = this;
  // The slot is told before the wait, so it can redraw its orb even if the selector is destroyed
  // meanwhile.
  if (onSuccessEvolOrbCallback) onSuccessEvolOrbCallback(answer->orb);
  co_await Delay(kRedrawDelayMilliseconds);
  if (!self) co_return;
  // Without a plant detail, or with no plant selected in it, there is nothing to redraw and the
  // selector just closes.
  if (const auto detail = FindFirst<PlantDetail>(); detail && detail->GetSelectedPlantData()) {
    const std::string& shown = detail->GetSelectedPlantData()->id;
    // The answer names a plant only when the orb is worn, and then perhaps not the one on show.
    const bool hasShown = answer->hero && answer->hero->id == shown;
    // For an orb from the storage the answer names no plant, and the cached record of the plant on
    // show is used instead.
    const auto plant = hasShown ? answer->hero : Database().GetPlantData(shown);
    if (plant) detail->ShowByPlantDetail(plant);
  }
  OnClickClose();
}

}  // namespace qm
