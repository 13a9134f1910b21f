#pragma once

#include <algorithm>
#include <vector>

namespace qm {

/// The menu tab that a badge belongs to.
enum class TabAnnouncementType { PlantTab, StorageTab, BattleTab };

/// What a badge flags. A member's name is the key of its preference, so the spellings must stay.
enum class ItemTabAnnounceType {
  DpsPlantItemTab,
  FarmPlantItemTab,
  TankPlantItemTab,
  SupportPlantItemTab,
  SubMissionItemTab,
  MainMissionItemTab,
  itemStorageItemTab,
  chestStorageItemTab,
  orbStorageItemTab,
  crystalStorageItemTab,
  boxStorageItemTab,
  mailBoxItemTab,
  farmStorageItemTab,
  petStorageItemTab,
};

/// Word that something new waits behind a tab.
struct AnnouncementData {
  bool HasContainItem(ItemTabAnnounceType item) const { return std::ranges::count(items, item) > 0; }

  TabAnnouncementType type = TabAnnouncementType::PlantTab;
  std::vector<ItemTabAnnounceType> items;
};

/// What hears the announcements of a tab.
class IAnnouncementHandle {
 public:
  virtual ~IAnnouncementHandle() = default;
  virtual void Show(const AnnouncementData& data) = 0;
  virtual void Hide() = 0;
};

}  // namespace qm
