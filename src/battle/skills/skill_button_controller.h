#pragma once

#include "battle/skills/cancel_btn_skill_controller.h"
#include "battle/skills/cooldown_dial.h"
#include "battle/skills/skill_controller.h"
#include "battle/skills/skill_kind.h"

namespace qm {

class BattleHubController;

/// The button of a plant's active skill, in its box of a `BattleHubController`. It shows the cost and the cooldown,
/// and turns a tap into a use, or into the aiming of one. For a plant without a skill, or with one that the game lacks,
/// a tap does nothing.
class SkillButtonController : public Component, public PressHandler {
 public:
  static void Describe(Schema<SkillButtonController>& schema);

  /// Binds it for the battle, and makes the plant's skill.
  void SetUpSkillButton(Ref<PlantController> boundPlant);
  void SetupSkillIcon(std::string_view skillId);
  const Ref<PlantController>& GetPlant() const { return plant; }
  int GetPlayerId() const;
  /// May be null.
  const Ref<SkillController>& GetSkill() const { return skillController; }

  /// Whether the plant has the mana.
  bool CanUseSkill() const;
  void UpdateMana() { lowManaGo->SetActive(!CanUseSkill()); }
  void StartCooldown() { cooldownGo->Start(cooldownTime); }

  /// Does what an accepted tap does, whatever the mana, the cooldown and the plant's health.
  void ActiveSkill() { StartRoutine(IEOnPointerUp()); }
  /// While a tutorial drives the button, the damage skills do not follow the pointer.
  bool IsTut() const { return isTut; }
  void SetIsTut(bool value) { isTut = value; }

  // Aiming -------------------------------------------------------------------------------------------------------

  /// Whether a release would cancel.
  bool IsCancel() const { return cancelBtnSkill->IsCancelSkill(); }
  void SetCancel(bool value) { cancelBtnSkill->SetIsCancelSkill(value); }
  /// The skill itself gives up at the next release.
  void CancelSkill();
  void EnableCancelBtn() { cancelBtnSkill->SetActive(true); }
  void HideCancelBtn() { cancelBtnSkill->SetActive(false); }
  /// Shows the cancel zone, already armed for an aimed skill.
  void EnableCancelSkill();

  void ShowSelectSkillFx() { PlayFx("click", {.loop = true}); }
  void ShowDeselectSkillFx() { PlayFx("cooldown", {}); }
  void ShowDoneSkillFx();
  void ShowPreSkillFx(int rarity, float time) const;

  // For the automatic opponent: the skill, if it is of that kind, paid for and cooled down. ------------------------

  Ref<SkillController> GetFarmSingleSkill() const { return ReadySkill(SkillKind::FarmSingle); }
  Ref<SkillController> GetFarmAoeSkill() const { return ReadySkill(SkillKind::FarmAoe); }
  Ref<SkillController> GetDpsSingleSkill() const { return ReadySkill(SkillKind::DpsSingle); }
  Ref<SkillController> GetDpsAoeSkill() const { return ReadySkill(SkillKind::DpsAoe); }
  Ref<SkillController> GetSupportSingleHealSkill() const { return ReadySkill(SkillKind::SupportSingleHeal); }
  Ref<SkillController> GetSupportAllHealSkill() const { return ReadySkill(SkillKind::SupportAllHeal); }
  /// These two also ask that it be that plant's.
  Ref<SkillController> GetTankDefSkill(const PlantController& tank) const;
  Ref<SkillController> GetTankHpSkill(const PlantController& tank) const;

 private:
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  Routine IEOnPointerUp();

  BattleHubController& BattleHub() const;
  void PlayFx(std::string_view animation, Skeleton::PlayOptions options);
  Ref<SkillController> ReadySkill(SkillKind kind) const;

  Ref<Image> skillIcon;
  /// Its parent is the whole price tag.
  Ref<Text> consumeManaTxt;
  Ref<CooldownDial> cooldownGo;
  Ref<Node> lowManaGo, buffIcon;
  Ref<Skeleton> btnSkeletonFx;
  Ref<CancelBtnSkillController> cancelBtnSkill;

  Ref<PlantController> plant;
  Ref<SkillController> skillController;
  int consumeMana = 0;
  float cooldownTime = 0;
  bool isTut = false;
};

}  // namespace qm
