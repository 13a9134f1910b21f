/*
 * Fills one plant row and animates it. SetupData stores the record and the bonus first, since the
 * three steps after it read them, and then sets the labels and bars to their state before the
 * battle. Two tweens with the same delay and length move health and experience to their final
 * state. When the experience tween ends, ShowLevelUp decides whether the bar starts over for the
 * next level.
 */
#include "menu/results/plant_reward_infor_controller.h"

#include <array>
#include <cmath>

#include "cards/card_parts.h"
#include "data/level_data_controller.h"
#include "data/records/pictures.h"
#include "data/records/plants/plant_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr float kBarDelay = 1;
constexpr float kBarSeconds = 0.5f;
constexpr float kInjuredPercent = 75;

/// The levels that a plant went through before it earned that star.
int GetRealLevel(int star) {
  constexpr std::array kLevelsBefore{0, 0, 30, 70, 120, 180, 260};
  // A star outside 0 to 6 counts as 0. The first two entries are both 0, so stars begin to add
  // levels at the second: star 3 at level 5 makes 75.
  return star >= 0 && star < std::ssize(kLevelsBefore) ? kLevelsBefore[star] : 0;
}

std::string LevelLabel(int level) { return Localize("Common", "card_level") + std::to_string(level); }

// Changes the width only: 65 of 100 in a bar 200 wide gives 130. A whole of zero or less gives an
// empty bar instead of a division by zero, and an amount beyond the whole gives a full one.
void FillBar(Node& fill, Vec2 fullSize, float amount, int whole) {
  const float share = whole > 0 ? Clamp01(amount / static_cast<float>(whole)) : 0;
  fill.SetSize({share * fullSize.x, fullSize.y});
}

}  // namespace

LevelUpProgress LevelUpProgress::Of(const PlantData& plant, float bonusExp) {
  const int level = plant.level + GetRealLevel(plant.star);
  // The formula takes the level with the star's levels added, unlike the label on the row. Level
  // 10 at star 2 counts as 40, so the target is 14000 + 8200 + 350 = 22550.
  const int target = 350 * level + 5 * level * (level + 1) + 350;
  const int quarter = target / 4;
  const float overflow = bonusExp + static_cast<float>(plant.exp - plant.expTarget);
  // With a target of 4400, an overflow of 200 is kept, while one of 1500 is cut to 1100.
  return {overflow > static_cast<float>(quarter) ? static_cast<float>(target) * 0.25f : overflow, target};
}

QM_COMPONENT(PlantRewardInforController);

void PlantRewardInforController::Describe(Schema<PlantRewardInforController>& schema) {
  schema.Field("expSize", &PlantRewardInforController::expSize)
      .Field("hpSize", &PlantRewardInforController::hpSize)
      .Field("currentExp", &PlantRewardInforController::currentExp)
      .Field("currentHp", &PlantRewardInforController::currentHp)
      .Field("plantAnim", &PlantRewardInforController::plantAnim)
      .Field("levelTxt", &PlantRewardInforController::levelTxt)
      .Field("bonusExpTxt", &PlantRewardInforController::bonusExpTxt)
      .Field("attritionHpTxt", &PlantRewardInforController::attritionHpTxt)
      .Field("levelUpGo", &PlantRewardInforController::levelUpGo)
      .Field("stars", &PlantRewardInforController::stars)
      .Field("ripSkeletonAsset", &PlantRewardInforController::ripSkeletonAsset);
}

void PlantRewardInforController::SetupData(std::shared_ptr<PlantData> plant, float expWon) {
  plantData = std::move(plant);
  bonusExp = expWon;
  ShowPlant();
  StartHealth();
  StartExperience();
}

void PlantRewardInforController::ShowPlant() {
  levelTxt->SetText(LevelLabel(plantData->level));
  ShowStars(stars, plantData->star);

  if (!plantData->IsLive()) {
    plantAnim->SetAsset(ripSkeletonAsset);
    plantAnim->Loop("idle");
  } else {
    ShowSkeleton(*plantAnim, PlantSkeleton(plantData->Skin()), "idleL");
  }
}

void PlantRewardInforController::StartHealth() {
  const PlantStats& stats = plantData->stats;
  FillBar(*currentHp, hpSize, stats.startHp, stats.maxiumHP);
  // The current health is cut to a whole number first: 50.7 left of a starting 80 is a change of
  // -30.
  attritionHp = std::trunc(stats.CurrentHP()) - stats.startHp;
  attritionHpTxt->SetText(static_cast<int>(attritionHp));
  // Healing sets neither mark. A change of 0 still counts, so a plant that came in at 75 percent
  // or less and lost nothing is noted as injured.
  if (attritionHp <= 0) {
    if (stats.PercentHp() <= kInjuredPercent) Levels().SetPlantInjured(true);
    if (!plantData->IsLive()) Levels().SetPlantDied();
  }
  Tween::Value(this, attritionHp, 0.f, kBarSeconds, [this](float value) { HandleHp(value); },
               {.delay = kBarDelay, .clock = Clock::Real});
}

// The bar shows the start plus the part already counted off. With a start of 80 and a change of
// -30, a value of -15 puts it at 65, and the final 0 puts it at 50 and hides the text.
void PlantRewardInforController::HandleHp(float value) {
  if (value == 0) attritionHpTxt->SetActive(false);
  attritionHpTxt->SetText(fmt::format("{:+}", static_cast<int>(value)));
  FillBar(*currentHp, hpSize, plantData->stats.startHp + (attritionHp - value), plantData->stats.maxiumHP);
}

void PlantRewardInforController::StartExperience() {
  // At the highest level there is nothing to gain: the bar is simply full, and as no tween starts,
  // ShowLevelUp never runs.
  if (plantData->IsMaxLevel()) {
    bonusExp = 0;
    bonusExpTxt->SetActive(false);
    currentExp->SetSize(expSize);
    return;
  }
  bonusExpTxt->SetText(fmt::format("+{}", bonusExp));
  FillBar(*currentExp, expSize, static_cast<float>(plantData->exp), plantData->expTarget);
  Tween::Value(this, 0.f, bonusExp, kBarSeconds, [this](float value) { HandleExp(value); },
               {.delay = kBarDelay, .clock = Clock::Real, .onEnd = [this] { ShowLevelUp(); }});
}

void PlantRewardInforController::HandleExp(float value) {
  if (value == bonusExp) {
    bonusExpTxt->SetActive(false);
  } else {
    bonusExpTxt->SetText(static_cast<int>(value));
  }
  // Past the target the bar stays full until ShowLevelUp starts it over.
  FillBar(*currentExp, expSize, static_cast<float>(plantData->exp) + value, plantData->expTarget);
}

void PlantRewardInforController::ShowLevelUp() {
  // Reaching the target exactly is not enough: with 900 of 1000, a bonus of 100 returns here and
  // 101 goes on. However large the bonus, the label rises by one level.
  if (bonusExp <= static_cast<float>(plantData->expTarget - plantData->exp)) return;
  levelUpGo->SetActive(true);
  levelTxt->SetText(LevelLabel(plantData->level + 1));
  const LevelUpProgress progress = LevelUpProgress::Of(*plantData, bonusExp);
  HandleOverExp(progress.overflow, progress.nextExpTarget);
}

void PlantRewardInforController::HandleOverExp(float value, int nextExpTarget) {
  FillBar(*currentExp, expSize, value, nextExpTarget);
  bonusExpTxt->SetText(FormatN0(nextExpTarget) + "/" + FormatN0(plantData->expTarget));
}

}  // namespace qm
