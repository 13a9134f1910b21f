#pragma once

#include "data/records/record_list.h"
#include "engine/base/enum_names.h"

namespace qm {

/// Records carry these by name: `ParseEnum<ItemType>(item.type)`, `EnumName(ItemType::revival)`.
enum class ItemType {
  bighealth = 101,
  medhealth = 102,
  smallhealth = 103,
  bigmana = 104,
  medmana = 105,
  smallmana = 106,
  revival = 107,
  pvp_ticket = 108,
  gold = 200,
  gem = 201,
  energy = 202,
  chestB = 301,
  chestA = 302,
  chestS = 303,
  chestSS = 304,
  x2event = 206,
};
template <>
inline constexpr int kEnumLimit<ItemType> = static_cast<int>(ItemType::chestSS) + 1;

/// One kind of item, in the catalogue, the storage or a battle.
struct ItemData {
  static void Describe(Schema<ItemData>& schema);

  std::string type;
  int quantity = 0;
  /// The most that a lineup takes into one battle.
  int limit = 0;
  /// The size of its effect; a percentage for potions.
  int value = 0;
  int price = 0;
  std::string name;
  std::string img;
  /// The group that the catalogue is filtered by, such as "hp". The spelling is the server's.
  std::string pupose;
  std::string description;
  std::string unit;
  std::string id;
};

/// Reports an item's use. The ids that do not apply stay empty.
struct UseItemRequest {
  static void Describe(Schema<UseItemRequest>& schema);

  std::string itemType;
  int quantity = 1;
  std::string heroId;
  std::string pvpId;
  std::string pveId;
};

}  // namespace qm
