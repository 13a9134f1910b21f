#pragma once

#include <string_view>

#include "data/records/record_list.h"

namespace qm {

struct PlantData;

/// The lineup of one game mode. The empty text marks an empty slot, and one that was read never lacks a slot.
struct StrategicData {
  static void Describe(Schema<StrategicData>& schema);

  static constexpr size_t kPlantSlots = 4;
  static constexpr size_t kItemSlots = 3;

  bool IsFullSlot() const { return !HasExistPlant(""); }
  bool IsEmptyHeros() const;
  bool IsEmptyItems() const;
  bool CanAddItemToStragtegic() const { return HasExistItem(""); }
  bool HasExistPlant(std::string_view plantId) const;
  bool HasExistItem(std::string_view itemType) const;
  void RemovePlant(std::string_view plantId);
  void SwapPlantInStrategic(int first, int second);
  /// The power of those members that are among the player's `plants`.
  int GetTeamPower(const RecordList<PlantData>& plants) const;

  std::string userId;
  /// "pve", or the name of a `PvpModeEnum`.
  std::string type;
  /// Plant ids.
  std::vector<std::string> heros = std::vector<std::string>(kPlantSlots);
  /// Item types.
  std::vector<std::string> items = std::vector<std::string>(kItemSlots);
  std::string id;

 private:
  void AfterRead();
};

}  // namespace qm
