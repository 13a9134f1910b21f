#pragma once

#include "data/records/plants/plant_data.h"
#include "engine/scene/template.h"

namespace qm {

class Text;

/// Health as "1,200/3,000".
std::string HealthLabel(const PlantStats& stats);

/// A plant's attack, defence, attack speed and mana, each with what it has over its base value.
class PlantStatsUI : public Component {
 public:
  static void Describe(Schema<PlantStatsUI>& schema);

  void InitBaseData(const PlantData& plant);
  /// Floats what the plant has gained since it was last shown, then shows it.
  void UpdateStats(const PlantData& plant);
  /// One floating gain.
  void SpawnHealFx(float value, const NodeRef& parent) const;

 private:
  Ref<Text> AtkTxt, DefTxt, AsTxt, ManaTxt;
  /// Its owner's; written here only when the maximum has grown.
  Ref<Text> healthText;
  Template statsFx;
  PlantStats currentStats;
};

/// A gain that floats up, shrinks and goes back to the pool.
class ExtraStatsUiText : public Component {
 public:
  static void Describe(Schema<ExtraStatsUiText>& schema);

  void InitText(std::string_view textDamage);

 private:
  Ref<Text> damageText;
};

}  // namespace qm
