/*
 * Three separate views of an orb: a card with icon, rarity background and stars, a panel of stat
 * bonuses, and a single slot for use on a plant's card. Each is filled by one call and writes its
 * parts anew, so it can be reused for another orb. Only the first keeps the record.
 */
#include "cards/orb_cards.h"

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/distribute_image.h"

namespace qm {

QM_COMPONENT(OrbCardIngame);
QM_COMPONENT(OrbStatsUI);
QM_COMPONENT(OrbOfPlantCardController);

void OrbCardIngame::Describe(Schema<OrbCardIngame>& schema) {
  schema.Field("icon", &OrbCardIngame::icon)
      .Field("bgImg", &OrbCardIngame::bgImg)
      .Field("orbNameTxt", &OrbCardIngame::orbNameTxt)
      .Field("equipmentTag", &OrbCardIngame::equipmentTag)
      .Field("stars", &OrbCardIngame::stars)
      .Handler("OnClickSelectCard", &OrbCardIngame::OnClickSelectCard)
      .Handler("OnClickDeselectCard", &OrbCardIngame::OnClickDeselectCard);
}

// The orb must not be null. The callbacks are merely stored: the click handlers of this class do
// nothing, so a derived card has to override them to run OnSelect or OnDeselect.
void OrbCardIngame::InitCard(std::shared_ptr<OrbData> orb, Action onSelect, Action onDeselect) {
  orbData = std::move(orb);
  ShowIcon(*icon, OrbIcon(orbData->skinId));
  bgImg->SetSpriteWithRare(orbData->rarity);
  if (orbNameTxt) orbNameTxt->SetText(EscapeMarkup(orbData->name));
  ShowStars(stars, orbData->star);
  // The record holds its status as text, hence the comparison with the name of the enum value.
  if (equipmentTag) equipmentTag->SetActive(orbData->status == EnumName(OrbStatus::used));
  OnSelect = std::move(onSelect);
  OnDeselect = std::move(onDeselect);
}

void OrbStatsUI::Describe(Schema<OrbStatsUI>& schema) {
  schema.Field("AtkTxt", &OrbStatsUI::AtkTxt)
      .Field("DefTxt", &OrbStatsUI::DefTxt)
      .Field("AsTxt", &OrbStatsUI::AsTxt)
      .Field("ManaTxt", &OrbStatsUI::ManaTxt)
      .Field("HpTxt", &OrbStatsUI::HpTxt)
      .Field("FarmTxt", &OrbStatsUI::FarmTxt)
      .Field("hasColor", &OrbStatsUI::hasColor);
}

void OrbStatsUI::InitData(const OrbData& orb) {
  EnableStats(*AtkTxt, static_cast<float>(orb.stats.atkDamage));
  EnableStats(*DefTxt, orb.stats.defense);
  EnableStats(*AsTxt, orb.stats.atkSpeed);
  EnableStats(*ManaTxt, static_cast<float>(orb.stats.mana));
  EnableStats(*HpTxt, orb.stats.GetHP());
  EnableStats(*FarmTxt, orb.stats.farmRate);
}

void OrbStatsUI::EnableStats(Text& text, float stat) const {
  // The whole parent is switched, so each text needs a parent of its own; with a shared one, the
  // last stat would decide for the others.
  text.GetNode().Parent()->SetActive(stat > 0);
  // Zero and negative stats leave the old text in place, unseen under the hidden parent. A stat of
  // 0.25 is written as +0.25.
  if (stat <= 0) return;
  text.SetText(hasColor ? fmt::format("<color=#FFDE58>+{}</color>", stat) : fmt::format("+{}", stat));
}

void OrbOfPlantCardController::Describe(Schema<OrbOfPlantCardController>& schema) {
  schema.Field("orbIcon", &OrbOfPlantCardController::orbIcon);
}

void OrbOfPlantCardController::InitData(const std::shared_ptr<OrbData>& orb) {
  // ShowIcon is called without an orb too, with an empty picture, so that the icon of an earlier
  // orb does not linger.
  ShowIcon(*orbIcon, orb ? OrbIcon(orb->skinId) : Picture());
}

}  // namespace qm
