#pragma once

#include "data/records/items/storage.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "progression/storage/storage_list_tab.h"

namespace qm {

class CrystalCardController;

/// The storage's crystals of every grade and colour, and the way to merge the selected one. Players whose account is
/// linked to a wallet may also make holy crystals, and see the mint button for them. A list that cannot be loaded shows
/// what the cache holds.
class StorageCrystalsTab : public StorageListTab {
 public:
  static void Describe(Schema<StorageCrystalsTab>& schema);

  /// Loads the crystals from the server and shows them; the flag changes nothing.
  Task<> InitTab(bool forceInit);
  /// Only for a card of this tab's own list.
  void ShowInfor(CrystalCardController& crystalCard);
  void InitItemIcon(const CrystalData& crystal) const;
  void SwitchCombineBtnState(const CrystalData& crystal) const;
  void OnClickShowMergePanel();
  void ShowGuideMint();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateItemInfo(CrystalCardController& card, int index);
  /// Holds both buttons.
  Node& CombineRow() const;

  Template crystalCardTemplate, mergeCrystalPanel, guideMintPanel;
  Ref<Text> quantityTxt;
  Ref<Node> loadingPanel, combineBtn, mintBtn;
  RecordList<CrystalData> crystalDatas;
  /// The crystal of the card that was selected, as it was when it was.
  std::shared_ptr<CrystalData> selectedCrystal;
};

}  // namespace qm
