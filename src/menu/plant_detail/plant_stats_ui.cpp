/*
 * Shows a plant's stats with their bonuses and floats a short-lived "+N" over each stat that a
 * level-up has raised. `InitBaseData` writes the figures and remembers them in `currentStats`;
 * `UpdateStats` compares a newer record with that memory, spawns the gains and then calls
 * `InitBaseData` again. So `InitBaseData` has to run for a plant before its first `UpdateStats`.
 * Each gain is a pooled object that returns to the pool by itself.
 */
#include "menu/plant_detail/plant_stats_ui.h"

#include "core/smart_pool.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

constexpr Vec3 kGainOffset{1, 0, 0};
constexpr Vec3 kGainRise{0, 40, 0};
constexpr Vec2 kGainEndScale{0.5f, 0.5f};
constexpr float kGainSeconds = 0.4f;

// The two overloads let `WithBonus` and the gains treat whole and fractional stats alike.
std::string Figure(int value) { return fmt::to_string(value); }
/// Six digits, which leaves out the noise in the difference of two floats.
std::string Figure(float value) { return fmt::format("{:g}", value); }

template <class Number>
std::string WithBonus(Number current, Number base) {
  // A stat of 15 on a base of 10 reads "15(+5)". One equal to or below its base is shown without a
  // bonus.
  if (current <= base) return Figure(current);
  return fmt::format("{}<color=#AEFF4F>(+{})", Figure(current), Figure(current - base));
}

}  // namespace

QM_COMPONENT(PlantStatsUI);
QM_COMPONENT(ExtraStatsUiText);

std::string HealthLabel(const PlantStats& stats) {
  // Cut rather than rounded, so 99.9 of 120 reads 99/120 and health is never shown higher than it
  // is.
  return FormatN0(std::trunc(stats.CurrentHP())) + "/" + FormatN0(stats.maxiumHP);
}

void PlantStatsUI::Describe(Schema<PlantStatsUI>& schema) {
  schema.Field("AtkTxt", &PlantStatsUI::AtkTxt)
      .Field("DefTxt", &PlantStatsUI::DefTxt)
      .Field("AsTxt", &PlantStatsUI::AsTxt)
      .Field("ManaTxt", &PlantStatsUI::ManaTxt)
      .Field("healthText", &PlantStatsUI::healthText)
      .Field("statsFx", &PlantStatsUI::statsFx);
}

void PlantStatsUI::InitBaseData(const PlantData& plant) {
  currentStats = plant.stats;
  AtkTxt->SetText(WithBonus(plant.stats.atkDamage, plant.baseStats.atkDamage));
  DefTxt->SetText(WithBonus(plant.stats.defense, plant.baseStats.defense));
  AsTxt->SetText(WithBonus(plant.stats.atkSpeed, plant.baseStats.atkSpeed));
  ManaTxt->SetText(WithBonus(plant.stats.mana, plant.baseStats.mana));
}

void PlantStatsUI::UpdateStats(const PlantData& plant) {
  const auto floatGain = [&](auto stat, const Ref<Text>& text) {
    // Measured against the figures last shown: attack going from 10 to 12 floats "+2", while an
    // unchanged or lower stat floats nothing.
    const auto gain = plant.stats.*stat - currentStats.*stat;
    if (gain > 0) SpawnHealFx(static_cast<float>(gain), text);
    return gain > 0;
  };
  floatGain(&PlantStats::atkDamage, AtkTxt);
  floatGain(&PlantStats::defense, DefTxt);
  floatGain(&PlantStats::atkSpeed, AsTxt);
  floatGain(&PlantStats::mana, ManaTxt);
  // The health text is not among those that `InitBaseData` writes, so it is renewed here when the
  // maximum has grown.
  if (floatGain(&PlantStats::maxiumHP, healthText)) healthText->SetText(HealthLabel(plant.stats));
  // Must stay last, as it overwrites `currentStats`; any earlier and the gains would come out as
  // zero.
  InitBaseData(plant);
}

void PlantStatsUI::SpawnHealFx(float value, const NodeRef& parent) const {
  Pools().Spawn(statsFx, parent->Position() + kGainOffset, 0, parent)->Get<ExtraStatsUiText>()->InitText(Figure(value));
}

void ExtraStatsUiText::Describe(Schema<ExtraStatsUiText>& schema) {
  schema.Field("damageText", &ExtraStatsUiText::damageText);
}

void ExtraStatsUiText::InitText(std::string_view textDamage) {
  if (!textDamage.empty()) damageText->SetText(fmt::format("+{}", textDamage));
  // Taken as pixels, a world position is next to nothing: the gain ends just above its parent's pivot.
  Tween::LocalPosition(this, Position() + kGainRise, kGainSeconds);
  Tween::Scale(this, kGainEndScale, kGainSeconds);
  // The delay equals the length of both tweens, so the object goes back to the pool as its motion
  // ends.
  Pools().Despawn(this, kGainSeconds);
}

}  // namespace qm
