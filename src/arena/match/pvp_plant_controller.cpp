/*
 * Adapts the one-handed and two-handed plants to the arena. Each override lets the base class act
 * first and then hands the plant to a report object, which reads the new state and, for side 2
 * only, sends messages that the automatic opponent can act on. Targets come from the match
 * controller, which must exist by the time a plant looks for one. Setting a plant up also starts
 * the report's loss window, so it has to come before the first hit.
 */
#include "arena/match/pvp_plant_controller.h"

#include "arena/match/bot/pvp_auto_skill_controller.h"
#include "arena/match/pvp_game_play_controller.h"
#include "arena/match/pvp_plant_factory.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/pets/pet_controller.h"
#include "battle/plants/plot_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr int kReportingSide = 2;
constexpr double kWindowSeconds = 1;
constexpr float kSteepLoss = 5;
// Percentages of full health; a plant exactly on a bound counts as below it.
constexpr float kSwapAt = 20, kUrgentHealAt = 30, kHealAt = 50;
/// Within the first distance the target's own place is reported; within the second, a place that far beyond it.
constexpr float kNearDistance = 1.5f, kFarDistance = 3;
constexpr float kLeadAhead = 1.5f;

float PercentHp(const PlantController& plant) { return plant.GetPlantData()->stats.PercentHp(); }

/// Among its side's plots, since a plant is not the child of its plot.
Ref<PlotController> PlotOf(const PlantController& plant) {
  // Null when there is no match, side or factory, or when no plot holds this very plant. Plants
  // are compared by address, so an equal record on another plot does not match.
  const Ref<PvpGamePlayController>& match = PvpGamePlayController::Instance();
  PvpPlayerController* side = match ? match->GetPlayer(plant.GetPlayerID()) : nullptr;
  if (!side || !side->PlantFactory()) return nullptr;
  for (const Ref<PlotController>& plot : side->PlantFactory()->Plots()) {
    if (plot->GetPlant() && &*plot->GetPlant() == &plant) return plot;
  }
  return nullptr;
}

/// The pet turns to face the way that the plant does.
void FacePet(PlantController& plant, bool isRightDirection) {
  const Ref<PetController>& pet = plant.GetPet();
  if (!pet) return;
  // The pet is set up before it is mirrored, as the scale and position below are read from its
  // node. The negated absolute value makes it face left whatever sign the scale had, and a local x
  // of 0.4 becomes -0.4.
  pet->InitData(plant.GetPlantData()->pet, true);
  if (isRightDirection) return;
  Node& node = pet->GetNode();
  node.SetScale({-std::abs(node.Scale().x), node.Scale().y});
  const Vec3 at = node.LocalPosition();
  node.SetLocalPosition(Vec3(-at.x, at.y, at.z));
}

void FillUp(PlantData& record, bool withMana) {
  record.SetMaxHP();
  if (withMana) record.SetMaxMana();
}

void AnnounceDeath(PlantController& plant) {
  Bus().SendMessage(ObserverMessageType::OnChangeHealPlantIngame, {Ref<PlantController>(&plant)});
}

}  // namespace

void SideTwoReport::StartWindow(const PlantController& plant) {
  takeDmgTimeStamp = Time::Now();
  healStamp = PercentHp(plant);
}

void SideTwoReport::AfterHit(PlantController& plant) {
  if (plant.GetPlayerID() != kReportingSide) return;
  const float health = PercentHp(plant);
  const double since = Time::Since(takeDmgTimeStamp);
  const Ref<PlantController> self = &plant;
  // Loss is measured from the window's start, not from the last hit. Starting at 80 percent, a hit
  // down to 74 after 0.4 seconds is a loss of 6 and is reported; a further hit within the same
  // second is reported again.
  if (since <= kWindowSeconds && healStamp - health >= kSteepLoss) {
    TellOpponent(Message(ObserverMessageType::AutoPvp_TakeDmg_5Per, {self}));
  }
  // Must follow the test above, which needs the old stamp. A hit that comes after the window has
  // run out restarts it from the health left after that hit.
  if (since >= kWindowSeconds) StartWindow(plant);
  // This is sent on top of the healing message below: at 18 percent the plant asks for a swap, if
  // its plot has had none, and for urgent healing. At 45 percent only the milder healing message
  // goes out.
  if (health <= kSwapAt) {
    if (const Ref<PlotController> plot = PlotOf(plant); plot && !plot->HasSwap()) {
      Bus().SendMessage(ObserverMessageType::AutoPvp_SwapPlant, {plot});
    }
  }
  if (health <= kUrgentHealAt) {
    TellOpponent(Message(ObserverMessageType::AutoPvp_PlantHeal_Less_30Percent, {self}));
  } else if (health <= kHealAt) {
    TellOpponent(Message(ObserverMessageType::AutoPvp_PlantHeal_Less_50Percent, {self}));
  }
}

void SideTwoReport::AfterMana(PlantController& plant) const {
  if (plant.GetPlayerID() != kReportingSide) return;
  const BaseActiveSkillData* skill = plant.GetPlantData()->skill.active.get();
  // Compares what is left after spending: with a cost of 100, a rest of 60 is reported and a rest
  // of exactly 100 is not. A plant without an active skill reports nothing.
  if (skill && plant.GetPlantData()->CurrentMana() < skill->manaCost) {
    TellOpponent(Message(ObserverMessageType::AutoPvp_UseMana, {Ref<PlantController>(&plant)}));
  }
}

void SideTwoReport::AfterTarget(const PlantController& plant) const {
  if (plant.GetPlayerID() != kReportingSide) return;
  const Ref<EnemyController> target = plant.GetTargetEnemy();
  if (!target || !target->IsLive()) return;
  const Vec3 at = target->Position();
  const float distance = glm::distance(at, plant.Position());
  // With the plant at x = 2 and its target at x = 4 in the same lane, the distance is 2 and the
  // place reported is x = 5.5. Beyond a distance of 3 nothing is sent.
  if (distance <= kNearDistance) {
    TellOpponent(Message(ObserverMessageType::AutoPvp_Enemy_Near_3square, {at}));
  } else if (distance <= kFarDistance) {
    TellOpponent(Message(ObserverMessageType::AutoPvp_Enemy_Near_3square, {at + Vec3(kLeadAhead, 0, 0)}));
  }
}

// PvpPlantController ---------------------------------------------------------------------------------------------

QM_COMPONENT(PvpPlantController);

void PvpPlantController::Describe(Schema<PvpPlantController>& schema) { schema.Base<PlantController>(); }

void PvpPlantController::SetupData(std::shared_ptr<PlantData> data, int player, bool isRightDirection) {
  playerID = player;
  if (!isRightDirection) {
    idleAnimName = "idleL";
    atkAnimName = "atkL";
  }
  PlantController::SetupData(std::move(data), player, isRightDirection);
  // The argument has been moved from, so the record is reached through plantData. Filling comes
  // before UpdateHp and before the window starts, so that both see full health and not the value
  // that the record came with.
  FillUp(*plantData, /*withMana=*/true);
  UpdateHp();
  FacePet(*this, isRightDirection);
  report.StartWindow(*this);
}

void PvpPlantController::TakeDamage(int damage) {
  PlantController::TakeDamage(damage);
  report.AfterHit(*this);
}

void PvpPlantController::ConsumeMana(int manaAmount) {
  PlantController::ConsumeMana(manaAmount);
  report.AfterMana(*this);
}

void PvpPlantController::UpdateTarget() {
  // May be null when no enemy is in sight; the report tests for that.
  target = PvpGamePlayController::Instance()->GetEnemyNearestToPlant(*this);
  report.AfterTarget(*this);
}

void PvpPlantController::Stun(float time) {
  PlantController::Stun(time);
  if (playerID != kReportingSide) return;
  // The automatic opponent may be absent, in which case the stun has no further effect.
  if (const Ref<PvpAutoSkillController>& opponent = PvpAutoSkillController::Instance()) {
    opponent->ActivePetUntouchSkill();
  }
}

void PvpPlantController::Die() {
  PlantController::Die();
  // Sent for plants of both sides, after the base class has handled the death.
  AnnounceDeath(*this);
}

// PvpTwoHandPlantController ---------------------------------------------------------------------------------------

QM_COMPONENT(PvpTwoHandPlantController);

void PvpTwoHandPlantController::Describe(Schema<PvpTwoHandPlantController>& schema) { schema.Base<Plant2Hand>(); }

void PvpTwoHandPlantController::SetupData(std::shared_ptr<PlantData> data, int player, bool isRightDirection) {
  playerID = player;
  // The qualified call goes straight to PlantController, so an override in Plant2Hand would not
  // run here, while the other methods go through Plant2Hand.
  PlantController::SetupData(std::move(data), player, isRightDirection);
  FillUp(*plantData, /*withMana=*/false);
  UpdateHp();
  report.StartWindow(*this);
}

void PvpTwoHandPlantController::TakeDamage(int damage) {
  Plant2Hand::TakeDamage(damage);
  report.AfterHit(*this);
}

void PvpTwoHandPlantController::ConsumeMana(int manaAmount) {
  Plant2Hand::ConsumeMana(manaAmount);
  report.AfterMana(*this);
}

void PvpTwoHandPlantController::UpdateTarget() {
  target = PvpGamePlayController::Instance()->GetEnemyNearestToPlant(*this);
  report.AfterTarget(*this);
}

void PvpTwoHandPlantController::Die() {
  Plant2Hand::Die();
  AnnounceDeath(*this);
}

}  // namespace qm
