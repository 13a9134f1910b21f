#include "arena/match/bot/pvp_auto_skill_controller.h"

#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/pvp_enemy_controller.h"
#include "arena/match/pvp_game_play_controller.h"
#include "battle/items/item_box_controller.h"
#include "battle/pets/pet_skill_button_controller.h"
#include "battle/plants/plant_controller.h"
#include "battle/plants/plant_swapper_controller.h"
#include "battle/skills/aimed_skills.h"
#include "battle/skills/skill_button_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kOpponentSide = 2;
constexpr int kHealItemDelayMs = 500;
constexpr int kRevivalDelayMs = 1000;

using Offer = std::function<Ref<SkillController>(const SkillButtonController&)>;

Ref<PlantController> PlantOf(const Message& message) {
  const Ref<PlantController>* plant = message.Find<Ref<PlantController>>(0);
  return plant ? *plant : nullptr;
}

Vec3 PositionOf(const Message& message) {
  const Vec3* at = message.Find<Vec3>(0);
  return at ? *at : Vec3(0);
}

}  // namespace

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

void PvpAutoSkillController::OnStart() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  if (!match || !player) return;
  botSmartData = &match->BotModeOfMatch();
  PvpPlayerController* other = match->GetPlayer(player->PlayerID() == kOpponentSide ? 1 : kOpponentSide);
  opponent = other;
}

bool PvpAutoSkillController::IsPlaying() const { return player && player->PlayerID() == kOpponentSide; }

PvpBotHardMode PvpAutoSkillController::Difficulty() const {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  return match ? match->Difficulty() : PvpBotHardMode::Easy;
}

void PvpAutoSkillController::AddPlantSkill(SkillButtonController& skill) { plantSkills.emplace_back(&skill); }

void PvpAutoSkillController::AddPetSkill(PetSkillButtonController& skill) {
  petSkills.emplace_back(&skill);
  if (!skill.GetSkill()) return;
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

Ref<PetSkillController> PvpAutoSkillController::GetPetSkill(int key) const {
  for (const Ref<PetSkillButtonController>& button : petSkills) {
    if (button && button->GetSkill() && KeyOf(button->GetSkill()->GetSkillId()) == key) return button->GetSkill();
  }
  return nullptr;
}

bool PvpAutoSkillController::UsePetSkill(int key) {
  const Ref<PetSkillController> skill = GetPetSkill(key);
  if (!skill || !skill->CanActive()) return false;
  skill->OnActiveSkill();
  // Its button shows the charge spent and cools down, as the player's does at a press.
  for (const Ref<PetSkillButtonController>& button : petSkills) {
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
      if (AutoUseHealSkill()) return;
      const PvpBotHardMode mode = Difficulty();
      const Ref<ItemBoxController>& item = mode == PvpBotHardMode::SuperHard ? bigHealth
                                           : mode == PvpBotHardMode::Hard    ? medHealth
                                                                             : smallHealth;
      return UseItem(item, PlantOf(message));
    }
    case ObserverMessageType::AutoPvp_PlantHeal_Less_50Percent: {
      if (AutoUseHealSkill()) return;
      const PvpBotHardMode mode = Difficulty();
      if (mode == PvpBotHardMode::SuperHard) return;
      return UseItem(mode == PvpBotHardMode::Hard ? medHealth : smallHealth, PlantOf(message));
    }
    case ObserverMessageType::AutoPvp_LeftTime: {
      if (!botSmartData) return;
      const int* left = message.Find<int>(0);
      const float secondsLeft = left ? static_cast<float>(*left) : 0;
      ActivePetSkillOverTime(secondsLeft);
      BotSmart& smart = botSmartData->smart;
      if (secondsLeft > smart.time && OwnHealth() < smart.remaining_hp && smart.CanActiveSkill()) {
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
      if (const Ref<PlantController> plant = PlantOf(message)) AutoUseTankHpSkill(*plant);
      return;
    default:
      return;
  }
}

Ref<SkillController> PvpAutoSkillController::FirstSkill(const Offer& offer) const {
  for (const Ref<SkillButtonController>& button : plantSkills) {
    if (!button) continue;
    if (Ref<SkillController> skill = offer(*button)) return skill;
  }
  return nullptr;
}

bool PvpAutoSkillController::Invoke(const Offer& offer) {
  const Ref<SkillController> skill = FirstSkill(offer);
  if (!skill) return false;
  skill->OnInvokeSkill();
  return true;
}

bool PvpAutoSkillController::CastAt(const Offer& offer, Vec3 position) {
  const Ref<SkillController> skill = FirstSkill(offer);
  const Ref<AimedSkillController> aimed = skill ? skill->Get<AimedSkillController>() : nullptr;
  if (!aimed) return false;
  aimed->AutoInvokeSkill(position);
  return true;
}

bool PvpAutoSkillController::AutoUseHealSkill() {
  if (Invoke([](const SkillButtonController& b) { return b.GetSupportSingleHealSkill(); })) return true;
  return AutoUseAllHealSkill();
}

bool PvpAutoSkillController::AutoUseAllHealSkill() {
  return Invoke([](const SkillButtonController& b) { return b.GetSupportAllHealSkill(); });
}

void PvpAutoSkillController::UseItem(const Ref<ItemBoxController>& box, const Ref<PlantController>& plant) {
  if (box && plant && box->BroughtIn() && box->CanUseItem()) box->EffectOn(plant);
}

Task<> PvpAutoSkillController::AutoUseHealItem() {
  co_await Delay(kHealItemDelayMs);
  if (IsDestroyed() || !player) co_return;
  const Ref<PlantController> weakest = player->GetLeastHealPlant();
  for (const Ref<ItemBoxController>* box : {&bigHealth, &medHealth, &smallHealth}) UseItem(*box, weakest);
}

void PvpAutoSkillController::AutoUseManaItem(const Ref<PlantController>& plant) {
  for (const Ref<ItemBoxController>* box : {&bigMana, &medMana, &smallMana}) UseItem(*box, plant);
}

Task<> PvpAutoSkillController::AutoUseRevivalItem(Ref<PlantController> plant) {
  co_await Delay(kRevivalDelayMs);
  if (IsDestroyed() || Difficulty() == PvpBotHardMode::Easy) co_return;
  UseItem(revivalItem, plant);
}

void PvpAutoSkillController::AutoUseDpsAoeSkill(Vec3 position) {
  if (!CastAt([](const SkillButtonController& b) { return b.GetDpsAoeSkill(); }, position)) {
    AutoUseFarmAoeSkill(position);
  }
}

void PvpAutoSkillController::AutoUseFarmAoeSkill(Vec3 position) {
  CastAt([](const SkillButtonController& b) { return b.GetFarmAoeSkill(); }, position);
}

void PvpAutoSkillController::AutoUseDpsSingleSkill(Vec3 position) {
  if (!CastAt([](const SkillButtonController& b) { return b.GetDpsSingleSkill(); }, position)) {
    AutoUseFarmSingleSkill(position);
  }
}

void PvpAutoSkillController::AutoUseFarmSingleSkill(Vec3 position) {
  CastAt([](const SkillButtonController& b) { return b.GetFarmSingleSkill(); }, position);
}

void PvpAutoSkillController::AutoUseTankHpSkill(const PlantController& plant) {
  if (!Invoke([&](const SkillButtonController& b) { return b.GetTankHpSkill(plant); })) AutoUseTankDefSkill(plant);
}

void PvpAutoSkillController::AutoUseTankDefSkill(const PlantController& plant) {
  Invoke([&](const SkillButtonController& b) { return b.GetTankDefSkill(plant); });
}

int PvpAutoSkillController::EnemiesIn(const PvpPlayerController* side) const {
  return side ? static_cast<int>(side->GetEnemyList().size()) : 0;
}

int PvpAutoSkillController::RangedEnemiesIn(const PvpPlayerController* side) const {
  if (!side) return 0;
  const std::vector<Ref<EnemyController>> enemies = side->GetEnemyList();
  return static_cast<int>(std::ranges::count_if(
      enemies, [](const Ref<EnemyController>& enemy) { return enemy->Get<PvpRangeEnemyController>() != nullptr; }));
}

float PvpAutoSkillController::OwnHealth() const { return player ? player->GetHealOfAllPlant() : 0; }

void PvpAutoSkillController::ActivePetSkillOverTime(float secondsLeft) {
  if (!botSmartData) return;
  const BotPetSkillRemoteData& timing = botSmartData->botPetSkillData;
  if (Time::Now() - tmpPetSkillTime < timing.cooldownTime) return;
  const float left = secondsLeft;
  if (flags.hasBuffBrain && left < timing.dps_buff_brain_time) canBuffBrain = true;

  const auto own = static_cast<float>(EnemiesIn(player ? &*player : nullptr));
  const auto other = static_cast<float>(EnemiesIn(opponent ? &*opponent : nullptr));
  const auto otherRanged = static_cast<float>(RangedEnemiesIn(opponent ? &*opponent : nullptr));
  const float health = OwnHealth();
  struct Rule {
    bool owned;
    PetSkillEnum key;
    bool holds;
  };
  const Rule rules[] = {
      {flags.hasBuffAtk, PetSkillEnum::BuffAtk_Dps_PetSkill, left < timing.dps_buff_atk_time},
      {flags.hasBuffAs, PetSkillEnum::BuffAs_Dps_PetSkill,
       left < timing.dps_buff_as_time && own > timing.dps_buff_as_zombie},
      {flags.hasIgnoreDmg, PetSkillEnum::LivingWall_Tank_PetSkill,
       left < timing.tank_ignore_time && own > timing.tank_ignore_zombie},
      {flags.hasBuffDef, PetSkillEnum::BuffDef_Tank_PetSkill,
       left < timing.tank_buff_def_time && other > timing.tank_buff_def_zombie},
      {flags.HasBuffHp, PetSkillEnum::BuffHp_Tank_PetSkill,
       left < timing.tank_buff_hp_time && health < timing.tank_buff_hp_hp},
      {flags.hasStun, PetSkillEnum::Stun_Farm_PetSkill,
       left < timing.farm_stun_time && other > timing.farm_stun_zombie},
      {flags.hasCounter, PetSkillEnum::Counter_Farm_PetSkill,
       left < timing.farm_counter_time && other > timing.farm_counter_zombie &&
           otherRanged > timing.farm_counter_zombie},
      {flags.hasDebuffHp, PetSkillEnum::DebuffHeal_Sp_PetSkill, left < timing.sp_debuff_hp_time},
      {flags.hasDebuffDef, PetSkillEnum::DebuffDef_Sp_PetSkill,
       left < timing.sp_debuff_def_time && own > timing.sp_debuff_def_zombie},
  };
  for (const Rule& rule : rules) {
    if (!rule.owned || !rule.holds || !UsePetSkill(static_cast<int>(rule.key))) continue;
    tmpPetSkillTime = Time::Now();
    return;
  }
}

void PvpAutoSkillController::ActiveBuffBrainSkill() {
  if (!std::exchange(canBuffBrain, false)) return;
  UsePetSkill(static_cast<int>(PetSkillEnum::BuffBrain_Dps_PetSkill));
}

void PvpAutoSkillController::ActivePetUntouchSkill() {
  if (!IsPlaying() || !flags.hasUntouch || !botSmartData) return;
  if (OwnHealth() >= botSmartData->botPetSkillData.sp_untouchable_hp) return;
  if (UsePetSkill(static_cast<int>(PetSkillEnum::Untouchable_Sp_PetSkill))) tmpPetSkillTime = Time::Now();
}

// PvpAutoSwapController ------------------------------------------------------------------------------------------

QM_COMPONENT(PvpAutoSwapController);

void PvpAutoSwapController::Describe(Schema<PvpAutoSwapController>& schema) {
  schema.Field("swapper", &PvpAutoSwapController::swapper).Field("swapCount", &PvpAutoSwapController::swapCount);
}

void PvpAutoSwapController::OnStart() {
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  if (match && match->BotModeOfMatch().isswap) {
    Bus().AddSubcriber(ObserverMessageType::AutoPvp_SwapPlant, this);
  }
}

void PvpAutoSwapController::OnDestroy() { Bus().RemoveSubcriber(ObserverMessageType::AutoPvp_SwapPlant, this); }

void PvpAutoSwapController::Handle(const Message& message) {
  const Ref<PlotController>* plot = message.Find<Ref<PlotController>>(0);
  if (!swapper || !swapper->TimeOut() || !plot || !*plot) return;
  const Ref<PlotController> weak = *plot;
  swapper->AddPlotToSwapper(weak);
  weak->MarkSwap();
  swapper->AddPlotToSwapper(swapper->GetPlotHasMaxHeal(weak->GetId()));
}

}  // namespace qm
