/*
 * Fills a card from one crystal record: the escaped name, the quantity, an icon picked by colour
 * and type, and a background and top picture picked by type alone. Describe ties the fields and
 * the tap handler to the names that a template uses, and Initdata relies on those references being
 * set. The card shares the record, so whoever receives the tap signal, which carries the card
 * itself, can read the record back from it.
 */
#include "cards/crystal_card_controller.h"

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(CrystalCardController);

void CrystalCardController::Describe(Schema<CrystalCardController>& schema) {
  schema.Field("iconImg", &CrystalCardController::iconImg)
      .Field("bgImg", &CrystalCardController::bgImg)
      .Field("topImg", &CrystalCardController::topImg)
      .Field("quantityTxt", &CrystalCardController::quantityTxt)
      .Field("nameTxt", &CrystalCardController::nameTxt)
      .Field("shardBgSprite", &CrystalCardController::shardBgSprite)
      .Field("crystalBgSprite", &CrystalCardController::crystalBgSprite)
      .Field("holyBgSprite", &CrystalCardController::holyBgSprite)
      .Field("shardTopSprite", &CrystalCardController::shardTopSprite)
      .Field("crystalTopSprite", &CrystalCardController::crystalTopSprite)
      .Field("holyTopSprite", &CrystalCardController::holyTopSprite)
      .Handler("OnClickCrystalIcon", &CrystalCardController::OnClickCrystalIcon);
}

// The record must not be null, since it is read at once.
void CrystalCardController::Initdata(std::shared_ptr<CrystalData> crystal) {
  crystalData = std::move(crystal);
  nameTxt->SetText(EscapeMarkup(crystalData->name));
  quantityTxt->SetText("x" + FormatN0(crystalData->quantity));
  ShowIcon(*iconImg, CrystalIcon(crystalData->color, crystalData->type));
  if (crystalData->type == "holy") {
    ShowFrame(holyBgSprite, holyTopSprite);
  } else if (crystalData->type == "crystal") {
    ShowFrame(crystalBgSprite, crystalTopSprite);
  } else {
    // Every type but the two above, an empty or unknown one included, gets the shard frame.
    ShowFrame(shardBgSprite, shardTopSprite);
  }
}

void CrystalCardController::ShowFrame(Picture background, Picture top) {
  bgImg->SetPicture(background);
  topImg->SetPicture(top);
}

}  // namespace qm
