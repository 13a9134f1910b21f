/*
 * Fills in one enemy's portrait and count, and makes the icon visible, so an icon can start out
 * hidden until it is given data.
 */
#include "battle/waves/enemy_icon_controller.h"

#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(EnemyIconController);

void EnemyIconController::Describe(Schema<EnemyIconController>& schema) {
  schema.Field("iconImg", &EnemyIconController::iconImg).Field("quantityTxt", &EnemyIconController::quantityTxt);
}

void EnemyIconController::InitData(std::string_view id, int quantity) {
  SetActive(true);
  // An id that is not a number asks for the portrait of enemy 0.
  iconImg->SetPicture(EnemyPortrait(ParseInt(id).value_or(0)));
  quantityTxt->SetText(std::to_string(quantity));
}

}  // namespace qm
