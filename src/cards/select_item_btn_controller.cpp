/*
 * Fills and empties one item slot. The overload that takes a record parses its type name and
 * clamps its quantity, then hands over to the plain overload, which sets the state, the icon and
 * the text.
 */
#include "cards/select_item_btn_controller.h"

#include "cards/card_parts.h"
#include "data/records/pictures.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_COMPONENT(SelectItemBtnController);
QM_COMPONENT(SelectItem);

void SelectItemBtnController::Describe(Schema<SelectItemBtnController>& schema) {
  schema.Field("quantityTxt", &SelectItemBtnController::quantityTxt)
      .Field("iconImg", &SelectItemBtnController::iconImg)
      .Field("plusIcon", &SelectItemBtnController::plusIcon);
}

void SelectItemBtnController::AddItem(ItemType itemType, int quantity, int limit) {
  isFilled = true;
  itemtype = itemType;
  ShowIcon(*iconImg, GetItemSprite(itemType));
  plusIcon->SetActive(false);
  quantityTxt->SetText(fmt::format("{}/{}", quantity, limit));
}

bool SelectItemBtnController::AddItem(const ItemData& item) {
  const auto type = ParseEnum<ItemType>(item.type);
  // A quantity of 7 with a limit of 5 reads 5/5, and a negative quantity reads as 0.
  if (type) AddItem(*type, std::max(std::min(item.quantity, item.limit), 0), item.limit);
  return type.has_value();
}

void SelectItemBtnController::RemoveItem() {
  // The type keeps its last value, so it describes the slot only while isFilled is true.
  isFilled = false;
  iconImg->SetActive(false);
  plusIcon->SetActive(true);
}

Picture SelectItemBtnController::GetItemSprite(ItemType itemType) {
  // Relies on the order of the enumerators: a type inserted between these two counts as a battle
  // item.
  const bool forBattle = itemType >= ItemType::bighealth && itemType <= ItemType::revival;
  return forBattle ? RewardIcon(EnumName(itemType)) : Picture();
}

void SelectItem::Describe(Schema<SelectItem>& schema) { schema.Handler("Close", &SelectItem::Close); }

}  // namespace qm
