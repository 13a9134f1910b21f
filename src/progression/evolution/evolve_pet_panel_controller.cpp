/*
 * Compares a pet with what its next star would make it, then sends the evolution and books the
 * answer. InitData stores the pet and the callback, then waits for the condition, which supplies
 * both the costs and the pet drawn as the next one. EvolutionAsync later spends from that same
 * stored condition and gold, so it does nothing until InitData has obtained one. The reply handler
 * passed to RequestEvolution writes to the shared database cache, and the two effect hooks draw
 * the result card.
 */
#include "progression/evolution/evolve_pet_panel_controller.h"

#include "cards/skill_widgets.h"
#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "engine/base/enum_names.h"
#include "engine/base/text.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "progression/cards/storage_cards.h"
#include "progression/evolution/evolve_rules.h"
#include "ui/buttons.h"

namespace qm {
QM_COMPONENT(EvolvePetPanelController);

void EvolvePetPanelController::Describe(Schema<EvolvePetPanelController>& schema) {
  using Self = EvolvePetPanelController;
  schema.Base<EvolvePanelBase>().Field("currentPetCard", &Self::currentPetCard);
  schema.Field("nextPetCard", &Self::nextPetCard).Field("successPetCard", &Self::successPetCard);
  schema.Field("seedTxt", &Self::seedTxt);
  schema.Field("activePetSkill1", &Self::activePetSkill1).Field("activePetSkill2", &Self::activePetSkill2);
  schema.Field("activeDes1", &Self::activeDes1).Field("activeDes2", &Self::activeDes2);
}

std::string EvolvePetPanelController::ActiveSkillLabel(int star) {
  return fmt::format("{}: ({})", ToUpper(Localize("Common", "common_active")),
                     Localize("Menu", "menu_evol_pet_des", star));
}

Task<> EvolvePetPanelController::InitData(std::shared_ptr<PetData> currPetData, OnSuccess callback) {
  ShowCover(true);
  currentPetData = std::move(currPetData);
  evolSuccessCallback = std::move(callback);
  // The current pet is drawn before the first wait, from data already at hand, while the cover is
  // up.
  currentPetCard->InitCard(currentPetData, {}, {});

  activePetSkill1->InitSkill(currentPetData->skill.active, currentPetData->star);
  activeDes1->SetText(ActiveSkillLabel(currentPetData->star));
  activePetSkill1->SetActive(true);

  conditionData = co_await GetEvolCondition(currentPetData->id);
  // The farm storage is awaited before the costs are drawn, because InitConditionUI reads the held
  // seeds from it.
  co_await Database().GetFarmStorage();
  // Everything below reads the condition's pet, so a missing condition has to end the method here.
  if (!conditionData) co_return;
  // A condition whose gold is 0 skips the cost display, so the rate, the seed text, the button and
  // the gold member keep their earlier state.
  if (conditionData->gold > 0) co_await InitConditionUI(conditionData);

  nextPetCard->InitCard(conditionData->pet, {}, {});
  activeDes2->SetText(ActiveSkillLabel(conditionData->pet->star));
  // Each star's skill is told from its own numbers; the current ones serve when the next star's are not given.
  const ActivePetSkillData& next =
      conditionData->pet->skill.active.skillId != 0 ? conditionData->pet->skill.active : currentPetData->skill.active;
  activePetSkill2->InitSkill(next, conditionData->pet->star);
  activePetSkill2->SetActive(true);
  nextPetCard->SetActive(true);
  ShowCover(false);
}

// The pet's id forms the middle of the path, so "p1" asks for "p1/condition" under the evolution
// prefix. The field is passed as a member pointer because the condition records name theirs
// differently: hero, pet or orb.
Task<std::shared_ptr<EvolvePetConditionData>> EvolvePetPanelController::GetEvolCondition(std::string petId) {
  return GetCondition(Subdirectory::PetEvolution / petId / "condition", &EvolvePetConditionData::pet);
}

// Gathers one verdict from gold, seeds and materials. It uses &= rather than &&, so a shortage in
// one does not stop the others from being drawn.
Task<> EvolvePetPanelController::InitConditionUI(std::shared_ptr<EvolvePetConditionData> condition) {
  gold = condition->gold;
  ShowSuccessRate(condition->rate);
  bool enough = ShowGold(gold);

  const int seeds = Database().GetFarmItem(EnumName(FarmItemEnum::seed))->quantity;
  seedTxt->SetText(SeedText(condition->seed, seeds));
  seedTxt->GetNode().Parent()->SetActive(true);
  // With 10 seeds needed, holding 10 turns the verdict false and holding 11 leaves it as it was.
  enough &= SeedIsEnough(condition->seed, seeds);

  enough &= co_await ShowMaterials(condition->material);
  evolBtn->SetInteractable(enough);
}

void EvolvePetPanelController::OnClickEvolve() {
  // The action keeps a Ref and tests it, so running it after the panel is gone does nothing.
  OnClickEvolveEquipment(currentPetData->star, gold, [self = Ref(this)] {
    if (self) self->EvolutionAsync();
  });
}

Task<> EvolvePetPanelController::EvolutionAsync() {
  if (!conditionData) co_return;
  // Booked as it was when the request left, whatever becomes of the panel.
  const OnSuccess callback = evolSuccessCallback;
  bool charged = false;
  // The handler writes to charged by reference, which holds because this coroutine's frame lives
  // until the awaited request ends. After the wait only charged and the database are used, no
  // members of the panel.
  co_await RequestEvolution(Subdirectory::PetEvolution / currentPetData->id, gold, conditionData->material, "",
                            [callback, &charged](const std::string& text) -> std::optional<bool> {
                              const auto answer = ReadAnswer<EvolvePetResponseData>(text);
                              // An unreadable answer, or a refusal without data, leaves before
                              // charged is set, so the storage is not asked for again. A refusal
                              // that does carry data goes on and counts as charged.
                              if (!answer || (answer->Refused() && !answer->data)) return std::nullopt;
                              charged = true;
                              const auto& data = answer->data;
                              // The plant is booked before the pet is checked, so it is updated
                              // even when the handler then returns false.
                              if (data && data->hero && !data->hero->id.empty()) Database().UpdatePlant(data->hero);
                              if (!data || !data->pet || data->pet->id.empty()) return false;
                              Database().UpdatePet(data->pet);
                              // Called after the pet is in the cache, so a listener that looks
                              // there finds the evolved one.
                              if (callback) callback(data->pet);
                              return true;
                            });
  // The seeds that the server took are not booked here: the farm's storage is asked for again, so that it shows them.
  if (charged) co_await Database().GetFarmStorage();
}

void EvolvePetPanelController::OnEvolSuccessFx() {
  // Draws the pet from the condition, the same one already shown as the next pet, not the one in
  // the answer.
  successPetCard->InitCard(conditionData->pet, {}, {});
  PlayResult(true, successPetCard->GetNode());
}

void EvolvePetPanelController::OnEvolFailFx() {
  // After a failure the card shows the pet with the stars it had before.
  successPetCard->InitCard(currentPetData, {}, {});
  PlayResult(false, successPetCard->GetNode());
}

}  // namespace qm
