/*
 * Fills the pet selector and the detail beside its list on top of the shared selector templates.
 * Opening hands the slot's pet and the unused pets from the database to the base, which builds the
 * list and asks for the detail of the first cell; a tap on another cell asks again. The detail's
 * buttons lead back through the selector to the callbacks of the slot that opened it, and an
 * equip, unequip or evolution hides the selector.
 */
#include "progression/slots/pet_selector.h"

#include "cards/pet_cards.h"
#include "cards/select_plant_icon.h"
#include "cards/skill_widgets.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "progression/evolution/evolve_pet_panel_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// The first star count without the evolve button: an unbound pet of 3 stars still gets it, one of
// 4 does not.
constexpr int kTopStarsToEvolve = 4;

}  // namespace

QM_COMPONENT(PetSelectorDetailController);
QM_COMPONENT(PetSelectorController);

bool CanEvolveInSelector(const PetData& pet) { return pet.nftId.empty() && pet.star < kTopStarsToEvolve; }

void PetSelectorDetailController::Describe(Schema<PetSelectorDetailController>& schema) {
  using Self = PetSelectorDetailController;
  schema.Base<SlotDetail>().Field("crrPetCard", &Self::crrPetCard).Field("petNameTxt", &Self::petNameTxt);
  schema.Field("activeSkillUI", &Self::activeSkillUI).Field("passiveSkillUI", &Self::passiveSkillUI);
  schema.Field("evolvePetPanel", &Self::evolvePanel);
}

void PetSelectorDetailController::Draw(const std::shared_ptr<PetData>& petData) {
  petNameTxt->SetText(EscapeMarkup(petData->name));
  activeSkillUI->InitSkill(petData->skill.active);
  passiveSkillUI->InitSkill(petData->skill.passive);
  // Two ids of 0 are only logged; the widgets and the card are drawn all the same.
  if (petData->skill.active.skillId == 0 && petData->skill.passive.skillId == 0) {
    Log::Debug("No pet skill in p s detail");
  }
  crrPetCard->InitData(*petData);
}

void PetSelectorController::Describe(Schema<PetSelectorController>& schema) {
  using Self = PetSelectorController;
  schema.Field("petCardTemplate", &Self::cardTemplate).Field("petDetaiPanel", &Self::detailPanel);
  schema.Field("selectedPetIcon", &Self::selectedIcon).Field("scrollRect", &Self::scrollRect);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

void PetSelectorController::InitPanel(std::shared_ptr<PetData> slotPet, PetAction onEquipPet, Action onUnEquipPet,
                                      Action onCancel, PetAction onSuccessEvolvePet) {
  Open(std::move(slotPet), Database().GetPetUnused(), std::move(onEquipPet), std::move(onUnEquipPet),
       std::move(onCancel), std::move(onSuccessEvolvePet));
}

void PetSelectorController::ShowDetail(int index) {
  const auto pet = petDatas.at(index);
  const Ref<PetSelectorController> self = this;
  // A slot record with an empty id counts as none, since the detail compares ids and two empty
  // ones would match, offering to take off a pet that the slot lacks.
  const bool hasSlotPet = slotRecord && !slotRecord->id.empty();
  detailPanel->SetupData(
      hasSlotPet ? slotRecord : nullptr, pet,
      [self, pet] {
        if (self) self->OnEquipPet(pet);
      },
      [self] {
        if (self) self->OnUnEquipPet();
      },
      [self](std::shared_ptr<PetData> evolved) {
        if (self) self->OnSuccessEvolOrb(std::move(evolved));
      });
}

void PetSelectorController::DrawCard(PetMiniCard& card, const std::shared_ptr<PetData>& pet) { card.InitData(*pet); }

// The slot takes the evolved pet first; closing then runs the cancel callback too, before the
// selector hides.
void PetSelectorController::OnSuccessEvolOrb(std::shared_ptr<PetData> pet) {
  if (onSuccessEvolPetCallback) onSuccessEvolPetCallback(std::move(pet));
  OnClickClose();
}

}  // namespace qm
