/*
 * Maps catalogue items and item use reports to their serialized names. Item types travel as text,
 * not as ItemType numbers.
 */
#include "data/records/items/item_data.h"

#include "engine/serial/schema.h"

namespace qm {

void ItemData::Describe(Schema<ItemData>& schema) {
  schema.Field("type", &ItemData::type)
      .Field("quantity", &ItemData::quantity)
      .Field("limit", &ItemData::limit)
      .Field("value", &ItemData::value)
      .Field("price", &ItemData::price)
      .Field("name", &ItemData::name)
      .Field("img", &ItemData::img)
      .Field("pupose", &ItemData::pupose)
      .Field("description", &ItemData::description)
      .Field("unit", &ItemData::unit)
      .Field("id", &ItemData::id);
}

void UseItemRequest::Describe(Schema<UseItemRequest>& schema) {
  // Every id is listed without a condition; which of them apply is settled by whoever fills the
  // request, not here.
  schema.Field("itemType", &UseItemRequest::itemType)
      .Field("quantity", &UseItemRequest::quantity)
      .Field("heroId", &UseItemRequest::heroId)
      .Field("pvpId", &UseItemRequest::pvpId)
      .Field("pveId", &UseItemRequest::pveId);
}

}  // namespace qm
