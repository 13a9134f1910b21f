/*
 * Binds a button to one plant's pet and turns a press into a use of the pet's skill. InitData
 * draws the icons and makes the skill from a template found by its id; without a template
 * skillController stays null and presses are ignored. The plant and the skill hold the state, and
 * the covers and the number are worked out from them again after a press. The covers also follow
 * messages about the plants' health.
 */
#include "battle/pets/pet_skill_button_controller.h"

#include "battle/arena_link.h"
#include "battle/plants/plant_controller.h"
#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "ui/distribute_image.h"

namespace qm {
namespace {

constexpr int kEmptyFrame = 6;

}  // namespace

QM_COMPONENT(PetSkillButtonController);

void PetSkillButtonController::Describe(Schema<PetSkillButtonController>& schema) {
  schema.Field("petIcon", &PetSkillButtonController::petIcon)
      .Field("petIconBg", &PetSkillButtonController::petIconBg)
      .Field("skillIcon", &PetSkillButtonController::skillIcon)
      .Field("activeNumTxt", &PetSkillButtonController::activeNumTxt);
  schema.Field("cooldownGo", &PetSkillButtonController::cooldownGo)
      .Field("highlightGo", &PetSkillButtonController::highlightGo)
      .Field("blur", &PetSkillButtonController::blur)
      .Field("skillBlur", &PetSkillButtonController::skillBlur);
}

void PetSkillButtonController::OnEnable() { Bus().AddSubcriber(ObserverMessageType::OnChangeHealPlantIngame, this); }

void PetSkillButtonController::InitData(Ref<PlantController> boundPlant) {
  plant = std::move(boundPlant);
  const PetData* pet = plant->GetPlantData()->pet.get();
  SetupSkillIcon(pet);
  // The icons are set up before this, so a plant without a pet still shows the empty frame, only
  // without a number.
  if (!pet || pet->id.empty()) return activeNumTxt->SetActive(false);

  const Template effect = PetSkillTemplate(pet->skill.active.skillId);
  if (!effect) return;
  skillController = effect.Instantiate<PetSkillController>(GetNode().Root());
  skillController->SetupData(plant, pet->skill.active);
  // Skills are handed to the arena for players other than number 1, and only after the skill
  // exists, since the arena is given this whole button.
  if (const Ref<ArenaLink> arena = ArenaLink::Find(); arena && GetPlayerId() != 1) arena->AddPetSkill(*this);
  UpdateActiveNum();
}

void PetSkillButtonController::SetupSkillIcon(const PetData* pet) {
  const bool hasSkill = pet && !pet->skinId.empty();
  ShowIcon(*petIcon, hasSkill ? Portrait(pet->skinId) : Picture());
  ShowIcon(*skillIcon, hasSkill ? PetSkillIcon(pet->skill.active.Type()) : Picture());
  petIconBg->SetSpriteWithRare(hasSkill ? pet->rarity : kEmptyFrame);
}

int PetSkillButtonController::GetPlayerId() const { return plant->GetPlayerID(); }

void PetSkillButtonController::UpdateActiveNum() {
  if (!skillController) return;
  // The pet needs no null check, because a skill is only made after InitData has found a pet.
  const int left = skillController->ActiveNum(), star = plant->GetPlantData()->pet->star;
  // With 2 of 3 charges left the text reads 2/3; at 0 the first number is put in a colour of its
  // own.
  activeNumTxt->SetText(left > 0 ? fmt::format("{}/{}", left, star)
                                 : fmt::format("<color=#FF5757>{}</color>/{}", left, star));
}

void PetSkillButtonController::OnPointerDown(const PointerEvent& /*event*/) {
  // OnActiveSkill checks neither the charges nor the cooldown, so both are asked here.
  // CanActiveSkill comes first: it fails without a skill, and the plant is then not touched.
  if (!CanActiveSkill() || !plant->IsLive()) return;
  skillController->OnActiveSkill();
  // The charge is already spent, so a press that uses the last one brings up the covers at once.
  UpdateCovers();
  UpdateActiveNum();
  StartCooldown();
}

void PetSkillButtonController::Handle(const Message& /*message*/) {
  // The button subscribes when it is enabled, which may be before InitData has bound a plant.
  if (plant && skillController) UpdateCovers();
}

void PetSkillButtonController::UpdateCovers() {
  const bool isOver = !plant->IsLive() || !HasCharge();
  blur->SetActive(isOver);
  skillBlur->SetActive(isOver);
}

}  // namespace qm
