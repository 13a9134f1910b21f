// The automatic opponent's buttons and what it hears: the registration of side 2's skill and pet buttons, the one
// entry point that meets each message with its rule, and what it reads of the match. How it casts its plants' skills
// and uses its items is in pvp_auto_skill_controller_plants.cpp; its pet skills that wait for their moment are in
// pvp_auto_skill_controller_pets.cpp.

#include "arena/match/bot/pvp_auto_skill_controller.h"

#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/pvp_enemy_controller.h"
#include "arena/match/pvp_game_play_controller.h"
#include "battle/items/item_box_controller.h"
#include "battle/pets/pet_skill_button_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/skills/skill_button_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

// Handle and ActivePetUntouchSkill do nothing unless the bound player has this id.
constexpr int kOpponentSide = 2;

// Null stands both for a message without a plant at argument 0 and for an empty handle there, so a
// rule needs one test for the two cases.
Ref<PlantController> PlantOf(const Message& message) {
  const Ref<PlantController>* plant = message.Find<Ref<PlantController>>(0);
  return plant ? *plant : nullptr;
}

// A message without a position reads as the origin, and the rule still runs with that point.
Vec3 PositionOf(const Message& message) {
  const Vec3* at = message.Find<Vec3>(0);
  return at ? *at : Vec3(0);
}

}  // namespace

// The rule runs inside this call, before it returns. Only the delayed item uses carry on
// afterwards as tasks.
void TellOpponent(const Message& message) {
  if (const Ref<PvpAutoSkillController>& opponent = PvpAutoSkillController::Instance()) opponent->Handle(message);
}

QM_COMPONENT(PvpAutoSkillController);

void PvpAutoSkillController::Describe(Schema<PvpAutoSkillController>& schema) {
  using Self = PvpAutoSkillController;
  schema.Field("player", &Self::player)
      .Field("brainItem", &Self::brainItem)
      .Field("revivalItem", &Self::revivalItem)
      .Field("bigHealth", &Self::bigHealth)
      .Field("medHealth", &Self::medHealth)
      .Field("smallHealth", &Self::smallHealth)
      .Field("bigMana", &Self::bigMana)
      .Field("medMana", &Self::medMana)
      .Field("smallMana", &Self::smallMana);
}

// Without a match or a bound player, botSmartData and opponent stay null. The rules allow for
// that: the clock rule returns, and a missing side counts no enemies.
void PvpAutoSkillController::OnStart() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  if (!match || !player) return;
  // This is the address of the match's own tuning, not a copy. Calls made through it act on that
  // object, which has to stay in place while this component uses it.
  botSmartData = &match->BotModeOfMatch();
  // Player 2 faces side 1; any other id faces side 2.
  PvpPlayerController* other = match->GetPlayer(player->PlayerID() == kOpponentSide ? 1 : kOpponentSide);
  opponent = other;
}

// The order of registration is the order of preference, because FirstSkill searches this list from
// the front.
void PvpAutoSkillController::AddPlantSkill(SkillButtonController& skill) { plantSkills.emplace_back(&skill); }

// The button is kept even when it has no skill yet, but its flag is set only here. A skill that
// arrives later can be found by GetPetSkill, while the timed rules go on treating it as not owned.
void PvpAutoSkillController::AddPetSkill(PetSkillButtonController& skill) {
  petSkills.emplace_back(&skill);
  if (!skill.GetSkill()) return;
  // KeyOf drops the tens digit: ids 203 and 213 both give 3 + 2 * 10 = 23. An id whose key is not
  // listed sets no flag.
  switch (static_cast<PetSkillEnum>(KeyOf(skill.GetSkill()->GetSkillId()))) {
    case PetSkillEnum::Stun_Farm_PetSkill:
      flags.hasStun = true;
      break;
    case PetSkillEnum::BuffAtk_Dps_PetSkill:
      flags.hasBuffAtk = true;
      break;
    case PetSkillEnum::BuffDef_Tank_PetSkill:
      flags.hasBuffDef = true;
      break;
    case PetSkillEnum::DebuffHeal_Sp_PetSkill:
      flags.hasDebuffHp = true;
      break;
    case PetSkillEnum::BuffAs_Dps_PetSkill:
      flags.hasBuffAs = true;
      break;
    case PetSkillEnum::BuffHp_Tank_PetSkill:
      flags.HasBuffHp = true;
      break;
    case PetSkillEnum::DebuffDef_Sp_PetSkill:
      flags.hasDebuffDef = true;
      break;
    case PetSkillEnum::Counter_Farm_PetSkill:
      flags.hasCounter = true;
      break;
    case PetSkillEnum::BuffBrain_Dps_PetSkill:
      flags.hasBuffBrain = true;
      break;
    case PetSkillEnum::LivingWall_Tank_PetSkill:
      flags.hasIgnoreDmg = true;
      break;
    case PetSkillEnum::Untouchable_Sp_PetSkill:
      flags.hasUntouch = true;
      break;
  }
}

// The key must already be reduced by KeyOf. If two buttons share a key, the one registered first
// wins.
Ref<PetSkillController> PvpAutoSkillController::GetPetSkill(int key) const {
  for (const Ref<PetSkillButtonController>& button : petSkills) {
    if (button && button->GetSkill() && KeyOf(button->GetSkill()->GetSkillId()) == key) return button->GetSkill();
  }
  return nullptr;
}

// The result matters to callers: they start the shared gap between pet skills only on true. A
// skill that is not ready leaves its button untouched.
bool PvpAutoSkillController::UsePetSkill(int key) {
  const Ref<PetSkillController> skill = GetPetSkill(key);
  if (!skill || !skill->CanActive()) return false;
  skill->OnActiveSkill();
  // Its button shows the charge spent and cools down, as the player's does at a press.
  for (const Ref<PetSkillButtonController>& button : petSkills) {
    // Buttons are matched by the skill they hold, and the loop does not stop at the first, so each
    // button showing this skill is updated.
    if (button && button->GetSkill() == skill) {
      button->UpdateActiveNum();
      button->StartCooldown();
    }
  }
  return true;
}

void PvpAutoSkillController::Handle(const Message& message) {
  if (!IsPlaying()) return;
  switch (message.type) {
    case ObserverMessageType::AutoPvp_UseMana:
      return AutoUseManaItem(PlantOf(message));
    case ObserverMessageType::AutoPvp_PlantHeal_Less_30Percent: {
      // A healing skill is tried before an item, so the item is kept whenever a skill was invoked.
      if (AutoUseHealSkill()) return;
      const PvpBotHardMode mode = Difficulty();
      // The difficulty picks a single box. If that one cannot be used, no other size is tried.
      const Ref<ItemBoxController>& item = mode == PvpBotHardMode::SuperHard ? bigHealth
                                           : mode == PvpBotHardMode::Hard    ? medHealth
                                                                             : smallHealth;
      return UseItem(item, PlantOf(message));
    }
    case ObserverMessageType::AutoPvp_PlantHeal_Less_50Percent: {
      if (AutoUseHealSkill()) return;
      const PvpBotHardMode mode = Difficulty();
      // At this threshold SuperHard answers with a skill or not at all; its item is left for the
      // 30 percent message.
      if (mode == PvpBotHardMode::SuperHard) return;
      return UseItem(mode == PvpBotHardMode::Hard ? medHealth : smallHealth, PlantOf(message));
    }
    case ObserverMessageType::AutoPvp_LeftTime: {
      if (!botSmartData) return;
      const int* left = message.Find<int>(0);
      const float secondsLeft = left ? static_cast<float>(*left) : 0;
      // Pet skills get their turn on each clock message, whether or not the healing below applies.
      ActivePetSkillOverTime(secondsLeft);
      BotSmart& smart = botSmartData->smart;
      // All three must hold. With a time of 30 and a remaining_hp of 500, 450 health at 40 seconds
      // left passes, but at exactly 30 seconds it does not.
      if (secondsLeft > smart.time && OwnHealth() < smart.remaining_hp && smart.CanActiveSkill()) {
        // This is called before a heal is attempted, so it happens even if neither a skill nor an
        // item can then be used.
        smart.ActiveSkill();
        if (!AutoUseHealSkill()) AutoUseHealItem();
      }
      return;
    }
    case ObserverMessageType::AutoPvp_Revival:
      AutoUseRevivalItem(PlantOf(message));
      return;
    case ObserverMessageType::AutoPvp_Enemy_More5:
      return AutoUseDpsAoeSkill(PositionOf(message));
    case ObserverMessageType::AutoPvp_Enemy_Near_3square:
      return AutoUseDpsSingleSkill(PositionOf(message));
    case ObserverMessageType::AutoPvp_TakeDmg_5Per:
      // The rule takes a reference, so an absent plant has to be stopped here.
      if (const Ref<PlantController> plant = PlantOf(message)) AutoUseTankHpSkill(*plant);
      return;
    default:
      return;
  }
}

// What it reads of the match -------------------------------------------------------------------------------------

bool PvpAutoSkillController::IsPlaying() const { return player && player->PlayerID() == kOpponentSide; }

// Without a match the answer is Easy, which also rules out revival.
PvpBotHardMode PvpAutoSkillController::Difficulty() const {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  return match ? match->Difficulty() : PvpBotHardMode::Easy;
}

int PvpAutoSkillController::EnemiesIn(const PvpPlayerController* side) const {
  return side ? static_cast<int>(side->GetEnemyList().size()) : 0;
}

// An enemy counts as ranged when it carries a PvpRangeEnemyController: of five enemies, two of
// them with it, the result is 2.
int PvpAutoSkillController::RangedEnemiesIn(const PvpPlayerController* side) const {
  if (!side) return 0;
  const std::vector<Ref<EnemyController>> enemies = side->GetEnemyList();
  return static_cast<int>(std::ranges::count_if(
      enemies, [](const Ref<EnemyController>& enemy) { return enemy->Get<PvpRangeEnemyController>() != nullptr; }));
}

// Without a player this is 0, which lies below any positive health limit.
float PvpAutoSkillController::OwnHealth() const { return player ? player->GetHealOfAllPlant() : 0; }

}  // namespace qm
