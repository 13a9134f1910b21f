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

RecordList<OrbData> SelectableOrbs(const std::shared_ptr<OrbData>& slotOrb, const RecordList<OrbData>& unused) {
  RecordList<OrbData> listed;
  if (slotOrb && !slotOrb->Id().empty()) listed.push_back(slotOrb);
  listed.insert(listed.end(), unused.begin(), unused.end());
  return listed;
}

bool CanEvolveInSelector(const OrbData& orb) {
  return !orb.isNFT && orb.rarity <= kTopRarityToEvolve && orb.star < kTopStarsToEvolve;
}

void OrbDetailController::Describe(Schema<OrbDetailController>& schema) {
  using Self = OrbDetailController;
  schema.Field("crrOrbCard", &Self::crrOrbCard).Field("orbNameTxt", &Self::orbNameTxt);
  schema.Field("descriptionTxt", &Self::descriptionTxt).Field("orbStats", &Self::orbStats);
  schema.Field("evolBtn", &Self::evolBtn).Field("equipBtn", &Self::equipBtn).Field("unEquipBtn", &Self::unEquipBtn);
  schema.Field("evolveOrbPanel", &Self::evolveOrbPanel);
  schema.Handler("OnClickEquip", &Self::OnClickEquip)
      .Handler("OnClickUnEquip", &Self::OnClickUnEquip)
      .Handler("OnClickEvol", &Self::OnClickEvol);
}

void OrbDetailController::SetupData(const std::shared_ptr<OrbData>& crrOrbData, std::shared_ptr<OrbData> shown,
                                    Action onEquip, Action onUnEquip, EvolveOrbAction onEvol) {
  const bool isCurrent = crrOrbData && shown->Id() == crrOrbData->Id();
  equipBtn->SetActive(!isCurrent);
  unEquipBtn->SetActive(isCurrent);

  onEquipOrbCallback = std::move(onEquip);
  onUnEquipOrbCallback = std::move(onUnEquip);
  onEvolOrbCallback = std::move(onEvol);
  orbData = std::move(shown);
  orbNameTxt->SetText(EscapeMarkup(orbData->name));
  descriptionTxt->SetText(EscapeMarkup(orbData->description));
  if (orbStats) orbStats->InitData(*orbData);

  evolBtn->SetActive(CanEvolveInSelector(*orbData));
  crrOrbCard->InitCard(orbData, {}, {});
  SetActive(true);
}

void OrbDetailController::OnClickEquip() {
  if (onEquipOrbCallback) onEquipOrbCallback();
}

void OrbDetailController::OnClickUnEquip() {
  if (onUnEquipOrbCallback) onUnEquipOrbCallback();
}

void OrbDetailController::OnClickEvol() {
  if (!orbData || !IsOffered(evolveOrbPanel)) return;
  if (const auto panel = Menu().ShowPopup(evolveOrbPanel)) {
    panel->GetInChildren<EvolveOrbPanelController>()->InitData(orbData, onEvolOrbCallback);
  }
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
  orbSlotIndexTxt->SetText(Localize("Menu", "orb_slot_title", orbIndex + 1));
  RecordList<OrbData> listed = SelectableOrbs(slotOrb, Database().GetOrbUnused());
  Open(std::move(slotOrb), std::move(listed), std::move(onEquipOrb), std::move(onUnEquipOrb), std::move(onCancel),
       std::move(onSuccessEvolveOrb));
}

void OrbSelector::ShowDetail(int index) {
  const auto orb = orbDatas.at(index);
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
  if (onSuccessEvolOrbCallback) onSuccessEvolOrbCallback(answer->orb);
  co_await Delay(kRedrawDelayMilliseconds);
  if (!self) co_return;
  if (const auto detail = FindFirst<PlantDetail>(); detail && detail->GetSelectedPlantData()) {
    const std::string& shown = detail->GetSelectedPlantData()->id;
    // The answer names a plant only when the orb is worn, and then perhaps not the one on show.
    const bool hasShown = answer->hero && answer->hero->id == shown;
    const auto plant = hasShown ? answer->hero : Database().GetPlantData(shown);
    if (plant) detail->ShowByPlantDetail(plant);
  }
  OnClickClose();
}

}  // namespace qm
