#pragma once

#include "battle/pets/pet_skill_controller.h"
#include "battle/skills/cooldown_dial.h"
#include "core/message_manager.h"
#include "engine/ui/pointer_events.h"

namespace qm {

class DistributeImage;
struct PetData;

/// The button of a pet's skill, in a plant box of the arena; a lane battle keeps it inactive. It acts as soon as it is
/// pressed. Without a pet it is an empty frame, and for a skill that the game lacks a press does nothing.
class PetSkillButtonController : public Component, public PressHandler, public IMessageHandle {
 public:
  static void Describe(Schema<PetSkillButtonController>& schema);

  /// Binds it for the match, and makes the pet's skill.
  void InitData(Ref<PlantController> boundPlant);
  /// May be null.
  const Ref<PetSkillController>& GetSkill() const { return skillController; }
  int GetPlayerId() const;
  bool IsTut() const { return isTut; }
  void SetIsTut(bool value) { isTut = value; }

  /// Whether it has a skill with a charge left, and is not cooling down.
  bool CanActiveSkill() const { return HasCharge() && !cooldownGo->IsRunning(); }
  void UpdateActiveNum();
  void StartCooldown() { cooldownGo->Start(PetSkillController::COOL_DOWN); }

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void Update() override { highlightGo->SetActive(CanActiveSkill() && !blur->ActiveSelf()); }
  void OnPointerDown(const PointerEvent& event) override;

  void SetupSkillIcon(const PetData* pet);
  bool HasCharge() const { return skillController && skillController->ActiveNum() > 0; }
  void UpdateCovers();

  Ref<Image> petIcon, skillIcon;
  /// A frame for each rarity, then the empty one.
  Ref<DistributeImage> petIconBg;
  Ref<Text> activeNumTxt;
  Ref<CooldownDial> cooldownGo;
  Ref<Node> highlightGo;
  /// Cover the pet and its skill once that can no longer be used.
  Ref<Node> blur, skillBlur;

  Ref<PlantController> plant;
  Ref<PetSkillController> skillController;
  bool isTut = false;
};

}  // namespace qm
