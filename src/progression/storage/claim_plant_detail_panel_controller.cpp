/*
 * Fills the panel from one plant record in a single pass: name, rarity, stars, four numbers, both
 * skills and the figure. The rarity picks its text and colour by position in two lists, and the
 * skin id picks the skeleton. The panel keeps no hold on the record, so a plant that changes later
 * shows its new values only after another InitPanel.
 */
#include "progression/storage/claim_plant_detail_panel_controller.h"

#include <fmt/format.h>

#include "cards/card_parts.h"
#include "cards/skill_widgets.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"

namespace qm {
QM_COMPONENT(ClaimPlantDetailPanelController);

void ClaimPlantDetailPanelController::Describe(Schema<ClaimPlantDetailPanelController>& schema) {
  using Self = ClaimPlantDetailPanelController;
  schema.Field("namePlant", &Self::namePlant)
      .Field("nameRarity", &Self::nameRarity)
      .Field("colorNameRarity", &Self::colorNameRarity)
      .Field("listNameRarity", &Self::listNameRarity)
      .Field("stars", &Self::stars)
      .Field("skeletonGraphic", &Self::skeletonGraphic)
      .Field("baseAttackTxt", &Self::baseAttackTxt)
      .Field("baseDefenceTxt", &Self::baseDefenceTxt)
      .Field("baseSpeedTxt", &Self::baseSpeedTxt)
      .Field("baseFarmTxt", &Self::baseFarmTxt)
      .Field("activeSkill", &Self::activeSkill)
      .Field("passiveSkill", &Self::passiveSkill);
}

void ClaimPlantDetailPanelController::InitPanel(const std::shared_ptr<PlantData>& plant) {
  if (!plant) return;
  namePlant->SetText(EscapeMarkup(plant->name));
  // Rarities count from 1 and the lists from 0: rarity 3 reads entry 2. Rarity 0 gives -1, which
  // the cast turns into a huge number, so the size checks below turn it away as they do one above
  // the last entry.
  const auto rarity = static_cast<size_t>(plant->rarity - 1);
  nameRarity->SetText(rarity < listNameRarity.size() ? LocalizeReference(listNameRarity[rarity]) : "");
  // Without an entry the previous colour stays, unseen because the text is empty.
  if (rarity < colorNameRarity.size()) nameRarity->SetColor(colorNameRarity[rarity]);
  ShowStars(stars, plant->star);

  const PlantStats& stats = plant->baseStats;
  baseAttackTxt->SetText(fmt::format("{}", stats.atkDamage));
  baseDefenceTxt->SetText(fmt::format("{}", stats.defense));
  baseSpeedTxt->SetText(fmt::format("{}", stats.atkSpeed));
  // The mana that its skill takes, which the panel shows in the place of the farm rate.
  baseFarmTxt->SetText(fmt::format("{}", stats.mana));
  activeSkill->InitSkill(plant->skill);
  passiveSkill->InitSkill(plant->skill);
  SetSkeletonAsset(plant->Skin());
}

void ClaimPlantDetailPanelController::SetSkeletonAsset(std::string_view skinId) {
  skeletonGraphic->SetClock(Clock::Real);
  ShowSkeleton(*skeletonGraphic, PlantSkeleton(skinId), "idleR");
}

}  // namespace qm
