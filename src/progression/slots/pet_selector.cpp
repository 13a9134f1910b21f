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

constexpr int kMarkDelayMilliseconds = 220;
constexpr int kTopStarsToEvolve = 4;

}  // namespace

QM_COMPONENT(PetSelectorDetailController);
QM_COMPONENT(PetSelectorController);

RecordList<PetData> SelectablePets(const std::shared_ptr<PetData>& slotPet, const RecordList<PetData>& unused) {
  RecordList<PetData> listed;
  if (slotPet && !slotPet->id.empty()) listed.push_back(slotPet);
  listed.insert(listed.end(), unused.begin(), unused.end());
  return listed;
}

bool CanEvolveInSelector(const PetData& pet) { return pet.nftId.empty() && pet.star < kTopStarsToEvolve; }

void PetSelectorDetailController::Describe(Schema<PetSelectorDetailController>& schema) {
  using Self = PetSelectorDetailController;
  schema.Field("crrPetCard", &Self::crrPetCard).Field("petNameTxt", &Self::petNameTxt);
  schema.Field("evolBtn", &Self::evolBtn).Field("equipBtn", &Self::equipBtn).Field("unEquipBtn", &Self::unEquipBtn);
  schema.Field("activeSkillUI", &Self::activeSkillUI).Field("passiveSkillUI", &Self::passiveSkillUI);
  schema.Field("evolvePetPanel", &Self::evolvePetPanel);
  schema.Handler("OnClickEquip", &Self::OnClickEquip)
      .Handler("OnClickUnEquip", &Self::OnClickUnEquip)
      .Handler("OnClickEvol", &Self::OnClickEvol);
}

void PetSelectorDetailController::SetupData(const std::shared_ptr<PetData>& crrPetData, std::shared_ptr<PetData> shown,
                                            Action onEquip, Action onUnEquip, PetAction onEvol) {
  const bool isCurrent = crrPetData && shown->id == crrPetData->id;
  equipBtn->SetActive(!isCurrent);
  unEquipBtn->SetActive(isCurrent);

  onEquipPetCallback = std::move(onEquip);
  onUnEquipPetCallback = std::move(onUnEquip);
  onEvolPetCallback = std::move(onEvol);
  petData = std::move(shown);

  petNameTxt->SetText(EscapeMarkup(petData->name));
  activeSkillUI->InitSkill(petData->skill.active);
  passiveSkillUI->InitSkill(petData->skill.passive);
  if (petData->skill.active.skillId == 0 && petData->skill.passive.skillId == 0) {
    Log::Debug("No pet skill in p s detail");
  }

  evolBtn->SetActive(CanEvolveInSelector(*petData));
  crrPetCard->InitData(*petData);
  SetActive(true);
}

void PetSelectorDetailController::OnClickEquip() {
  if (onEquipPetCallback) onEquipPetCallback();
}

void PetSelectorDetailController::OnClickUnEquip() {
  if (onUnEquipPetCallback) onUnEquipPetCallback();
}

void PetSelectorDetailController::OnClickEvol() {
  if (!petData || !IsOffered(evolvePetPanel)) return;
  if (const auto panel = Menu().ShowPopup(evolvePetPanel)) {
    panel->GetInChildren<EvolvePetPanelController>()->InitData(petData, onEvolPetCallback);
  }
}

void PetSelectorController::Describe(Schema<PetSelectorController>& schema) {
  using Self = PetSelectorController;
  schema.Field("petCardTemplate", &Self::petCardTemplate).Field("petDetaiPanel", &Self::petDetaiPanel);
  schema.Field("selectedPetIcon", &Self::selectedPetIcon).Field("scrollRect", &Self::scrollRect);
  schema.Handler("OnClickClose", &Self::OnClickClose);
}

void PetSelectorController::InitPanel(std::shared_ptr<PetData> slotPet, PetAction onEquipPet, Action onUnEquipPet,
                                      Action onCancel, PetAction onSuccessEvolvePet) {
  crrPetData = std::move(slotPet);
  onEquipPetCallback = std::move(onEquipPet);
  onUnEquipPetCallback = std::move(onUnEquipPet);
  onCancelCallback = std::move(onCancel);
  onSuccessEvolPetCallback = std::move(onSuccessEvolvePet);
  SetActive(true);

  petDatas = SelectablePets(crrPetData, Database().GetPetUnused());
  ++openings;
  scrollRect->Bind<PetMiniCard>(petCardTemplate, petDatas.size(),
                                [this](PetMiniCard& card, int index) { OnUpdateItemInfo(card, index); });
  if (petDatas.empty()) {
    petDetaiPanel->SetActive(false);
    selectedPetIcon->SetActive(false);
    return;
  }
  ShowDetail(0);
  MarkFirstCell();
}

Task<> PetSelectorController::MarkFirstCell() {
  const Ref<PetSelectorController> self = this;
  const int opening = openings;
  co_await Delay(kMarkDelayMilliseconds);
  if (!self || opening != openings || !IsActive()) co_return;
  if (const auto cell = scrollRect->CellOf(0)) selectedPetIcon->OnSelect(cell, 0);
}

void PetSelectorController::ShowDetail(int index) {
  const auto pet = petDatas.at(index);
  const Ref<PetSelectorController> self = this;
  const bool hasSlotPet = crrPetData && !crrPetData->id.empty();
  petDetaiPanel->SetupData(
      hasSlotPet ? crrPetData : nullptr, pet,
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

void PetSelectorController::OnUpdateItemInfo(PetMiniCard& card, int index) {
  card.InitData(*petDatas.at(index));
  if (const auto button = card.GetNode().GetInChildren<Button>()) {
    button->onClick.Clear();
    button->onClick.Connect(this, [this, index, cell = Ref<Node>(card.GetNode())] {
      ShowDetail(index);
      if (cell) selectedPetIcon->OnSelect(cell, index);
    });
  }
  selectedPetIcon->SetPosition(card.GetNode(), index);
}

void PetSelectorController::OnEquipPet(std::shared_ptr<PetData> pet) {
  if (onEquipPetCallback) onEquipPetCallback(std::move(pet));
  SetActive(false);
}

void PetSelectorController::OnUnEquipPet() {
  if (onUnEquipPetCallback) onUnEquipPetCallback();
  SetActive(false);
}

void PetSelectorController::OnClickClose() {
  if (onCancelCallback) onCancelCallback();
  SetActive(false);
}

void PetSelectorController::OnSuccessEvolOrb(std::shared_ptr<PetData> pet) {
  if (onSuccessEvolPetCallback) onSuccessEvolPetCallback(std::move(pet));
  OnClickClose();
}

void PetSelectorController::OnDisable() {
  scrollRect->ClearCells();
  selectedPetIcon->SetActive(false);
}

}  // namespace qm
