#pragma once

#include "menu/shell/menu_screens.h"
#include "progression/storage/storage_list_tab.h"

namespace qm {

class StorageChestTab;
class StorageCrystalsTab;
class StorageItemTab;
class StorageOrbBoxTab;

/// A page of the storage that another part of the game brings: the orbs, the pets and the farm's items. The screen
/// calls it when its tab is chosen; it loads and shows its own list.
class StoragePage : public StorageListTab {
 public:
  virtual void InitStoragePage() = 0;
};

/// The menu's storage: seven tabs over the player's inventory, of which one is shown at a time. The screen only
/// switches tabs; each tab loads its own list. A tab whose page the scene lacks says "coming soon", and the first such
/// tap while no tab is shown opens the items instead, so that the screen is never bare.
class StorageUI : public StorageScreen {
 public:
  static void Describe(Schema<StorageUI>& schema);

  /// Any index outside 0 to 6 changes nothing.
  void InitStorage(int tabIndex) override;

  void OnClickEquipmentTab();
  void OnClickItemTab();
  void OnClickCrystalTab();
  void OnClickOrbBoxTab() override;
  void OnClickChestTab();
  void OnClickFarmTab();
  void OnClickPetTab();

  // Each hides the object of its kind that was shown, and shows this one.
  void SetCurrentTab(const Ref<Node>& tab) { Switch(currentTab, tab); }
  void SetCurrentLabeTab(const Ref<Node>& label) { Switch(currentLabel, label); }
  void SetCurrentBtn(const Ref<Node>& button) { Switch(currentBtn, button); }

 private:
  void OnEnable() override;
  static void Switch(Ref<Node>& current, const Ref<Node>& chosen);
  void Show(const Ref<Node>& tab, const Ref<Node>& label, const Ref<Node>& button);
  /// For a page that another part of the game brings.
  void ShowPage(const Ref<StoragePage>& page, const Ref<Node>& label, const Ref<Node>& button);

  Ref<StorageItemTab> itemTab;
  Ref<StorageCrystalsTab> crystalTab;
  Ref<StorageChestTab> chestTab;
  Ref<StorageOrbBoxTab> orbBoxTab;
  Ref<StoragePage> orbTab, farmTab, petTab;
  Ref<Node> itemLabelTab, orbLabelTab, crystalLabelTab, chestLabelTab, orbBoxLabelTab, farmLabelTab, petLabelTab;
  Ref<Node> itemBtn, orbBtn, crystalBtn, chestBtn, orbBoxBtn, farmBtn, petBtn;
  Ref<Node> currentTab, currentLabel, currentBtn;
};

}  // namespace qm
