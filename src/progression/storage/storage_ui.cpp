/*
 * Switches between the seven pages of the storage and keeps one page, one label and one button as
 * the current set. A tab handler first has its page fill itself and then calls Show, which
 * exchanges all three. The orb, farm and pet pages go through ShowPage, which can turn them down;
 * the other four are opened directly. InitStorage reaches the same handlers by number.
 */
#include "progression/storage/storage_ui.h"

#include <array>

#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "menu/shell/mng_menu.h"
#include "progression/storage/storage_chest_tab.h"
#include "progression/storage/storage_crystals_tab.h"
#include "progression/storage/storage_item_tab.h"
#include "progression/storage/storage_orb_box_tab.h"

namespace qm {

QM_COMPONENT(StorageUI);

void StorageUI::Describe(Schema<StorageUI>& schema) {
  using Self = StorageUI;
  // The fields come in three parallel groups of seven: the pages, their labels and their buttons.
  schema.Field("itemTab", &Self::itemTab)
      .Field("orbTab", &Self::orbTab)
      .Field("crystalTab", &Self::crystalTab)
      .Field("chestTab", &Self::chestTab)
      .Field("orbBoxTab", &Self::orbBoxTab)
      .Field("farmTab", &Self::farmTab)
      .Field("petTab", &Self::petTab);
  schema.Field("itemLabelTab", &Self::itemLabelTab)
      .Field("orbLabelTab", &Self::orbLabelTab)
      .Field("crystalLabelTab", &Self::crystalLabelTab)
      .Field("chestLabelTab", &Self::chestLabelTab)
      .Field("orbBoxLabelTab", &Self::orbBoxLabelTab)
      .Field("farmLabelTab", &Self::farmLabelTab)
      .Field("petLabelTab", &Self::petLabelTab);
  schema.Field("itemBtn", &Self::itemBtn)
      .Field("orbBtn", &Self::orbBtn)
      .Field("crystalBtn", &Self::crystalBtn)
      .Field("chestBtn", &Self::chestBtn)
      .Field("orbBoxBtn", &Self::orbBoxBtn)
      .Field("farmBtn", &Self::farmBtn)
      .Field("petBtn", &Self::petBtn);
  schema.Handler("OnClickEquipmentTab", &Self::OnClickEquipmentTab)
      .Handler("OnClickItemTab", &Self::OnClickItemTab)
      .Handler("OnClickCrystalTab", &Self::OnClickCrystalTab)
      .Handler("OnClickOrbBoxTab", &Self::OnClickOrbBoxTab)
      .Handler("OnClickChestTab", &Self::OnClickChestTab)
      .Handler("OnClickFarmTab", &Self::OnClickFarmTab)
      .Handler("OnClickPetTab", &Self::OnClickPetTab);
}

void StorageUI::InitStorage(int tabIndex) {
  using Handler = void (StorageUI::*)();
  // The order is the numbering that callers use: 0 orbs, 1 items, 2 crystals, 3 orb boxes, 4
  // chests, 5 farm, 6 pets. Moving an entry changes what an index opens. An index such as -1 or 7
  // leaves the storage as it is.
  static constexpr std::array<Handler, 7> kByIndex{
      &StorageUI::OnClickEquipmentTab, &StorageUI::OnClickItemTab,  &StorageUI::OnClickCrystalTab,
      &StorageUI::OnClickOrbBoxTab,    &StorageUI::OnClickChestTab, &StorageUI::OnClickFarmTab,
      &StorageUI::OnClickPetTab,
  };
  if (tabIndex < 0 || tabIndex >= std::ssize(kByIndex)) return;
  (this->*kByIndex[tabIndex])();
}

// The equipment tab is the page of orbs.
void StorageUI::OnClickEquipmentTab() { ShowPage(orbTab, orbLabelTab, orbBtn); }

void StorageUI::OnClickItemTab() {
  itemTab->InitItemStorage();
  Show(itemTab->GetNode(), itemLabelTab, itemBtn);
}

void StorageUI::OnClickCrystalTab() {
  crystalTab->InitTab(false);
  Show(crystalTab->GetNode(), crystalLabelTab, crystalBtn);
}

void StorageUI::OnClickOrbBoxTab() {
  // The task is not awaited, so the page is shown while its boxes may still be on their way.
  orbBoxTab->InitTab();
  Show(orbBoxTab->GetNode(), orbBoxLabelTab, orbBoxBtn);
}

void StorageUI::OnClickChestTab() {
  chestTab->InitTab();
  Show(chestTab->GetNode(), chestLabelTab, chestBtn);
}

void StorageUI::OnClickFarmTab() { ShowPage(farmTab, farmLabelTab, farmBtn); }

void StorageUI::OnClickPetTab() { ShowPage(petTab, petLabelTab, petBtn); }

void StorageUI::OnEnable() { Menu().SetNameTab(Localize("Menu", "menu_storage")); }

// Hides before it shows, so that choosing the current node again leaves it visible; the other
// order would end with it hidden. The reference is to the stored current node, which is empty
// before the first choice.
void StorageUI::Switch(Ref<Node>& current, const Ref<Node>& chosen) {
  if (current) current->SetActive(false);
  chosen->SetActive(true);
  current = chosen;
}

void StorageUI::Show(const Ref<Node>& tab, const Ref<Node>& label, const Ref<Node>& button) {
  SetCurrentTab(tab);
  SetCurrentLabeTab(label);
  SetCurrentBtn(button);
}

void StorageUI::ShowPage(const Ref<StoragePage>& page, const Ref<Node>& label, const Ref<Node>& button) {
  // A page that is not offered leaves the open one in place. If none is open yet, the items are
  // shown instead of a blank storage: InitStorage(6) without the pet page ends on the items.
  if (!IsOffered(page)) {
    if (!currentTab) OnClickItemTab();
    return;
  }
  page->InitStoragePage();
  Show(page->GetNode(), label, button);
}

}  // namespace qm
