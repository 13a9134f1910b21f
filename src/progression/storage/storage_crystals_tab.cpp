/*
 * Lists the player's crystals and offers merging or minting for the selected one. InitTab loads
 * and binds the list, and the binding of row 0 or a tap leads to ShowInfor, which stores the
 * selection, fills the details and sets the two buttons by type and account. The merge panel
 * receives the stored crystal and calls InitTab again through its callback. Card taps come through
 * a shared signal, connected only while the tab is enabled.
 */
#include "progression/storage/storage_crystals_tab.h"

#include "cards/crystal_card_controller.h"
#include "cards/reward_item.h"
#include "data/game_client_database.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "progression/storage/crystal_merge.h"
#include "progression/storage/merge_crystal_panel_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(StorageCrystalsTab);

void StorageCrystalsTab::Describe(Schema<StorageCrystalsTab>& schema) {
  using Self = StorageCrystalsTab;
  schema.Base<StorageListTab>()
      .Field("crystalCardTemplate", &Self::crystalCardTemplate)
      .Field("quantityTxt", &Self::quantityTxt)
      .Field("loadingPanel", &Self::loadingPanel)
      .Field("combineBtn", &Self::combineBtn)
      .Field("mintBtn", &Self::mintBtn)
      .Field("mergeCrystalPanel", &Self::mergeCrystalPanel)
      .Field("guideMintPanel", &Self::guideMintPanel);
  schema.Handler("OnClickShowMergePanel", &Self::OnClickShowMergePanel).Handler("ShowGuideMint", &Self::ShowGuideMint);
}

void StorageCrystalsTab::OnEnable() {
  CrystalCardController::onClickCrystal.Connect(this, &StorageCrystalsTab::ShowInfor);
}

void StorageCrystalsTab::OnDisable() { CrystalCardController::onClickCrystal.Disconnect(this); }

Task<> StorageCrystalsTab::InitTab(bool /*forceInit*/) {
  const Ref self(this);
  const CoverScope cover(loadingPanel);
  SetActive(true);
  // An earlier selection may have hidden the row, and ShowInfor does not bring it back for every
  // type.
  CombineRow().SetActive(true);
  try {
    crystalDatas = co_await Database().GetCrystalDatas();
  } catch (const JsonError& error) {
    Log::Warning("The crystals could not be read: {}", error.what());
    // Unlike a kept old list, this leads to the empty state below, with no selection and a count
    // of 0.
    crystalDatas = {};
  }
  if (!self) co_return;

  // An empty list is bound too, so that no cell of an earlier one stays to be tapped.
  scrollRect->Bind<CrystalCardController>(
      crystalCardTemplate, crystalDatas.size(),
      [this](CrystalCardController& card, int index) { OnUpdateItemInfo(card, index); });
  // With at least one crystal, the binding of row 0 fills the details, so only the empty case is
  // left to handle.
  if (!crystalDatas.empty()) co_return;
  selectedCrystal = nullptr;
  ShowEmpty();
  quantityTxt->SetText(QuantityText(0));
}

void StorageCrystalsTab::OnUpdateItemInfo(CrystalCardController& card, int index) {
  card.Initdata(crystalDatas.at(index));
  // A reload therefore selects the first crystal again. Other rows count as selected only when
  // they hold the very same record object, not an equal one.
  if (index == 0) return ShowInfor(card);
  FollowSelection(card.GetNode(), card.GetCrystalData() == selectedCrystal);
}

void StorageCrystalsTab::ShowInfor(CrystalCardController& crystalCard) {
  // The merge panel's product and the reward panel's cells are crystal cards too.
  if (!crystalCard.GetNode().IsWithin(scrollRect->GetNode())) return;
  FrameCard(crystalCard.GetNode());
  const auto& crystal = crystalCard.GetCrystalData();
  // A card without a record gets the frame but leaves the selection, the texts and the buttons
  // alone.
  if (!crystal) return;
  selectedCrystal = crystal;
  nameTxt->SetText(EscapeMarkup(crystal->name));
  descriptionTxt->SetText(EscapeMarkup(crystal->description));
  quantityTxt->SetText(QuantityText(crystal->quantity));
  InitItemIcon(*crystal);
  SwitchCombineBtnState(*crystal);
}

void StorageCrystalsTab::InitItemIcon(const CrystalData& crystal) const {
  // When no look is found, the icon of the previous crystal stays.
  if (const auto look = RewardLookOf(crystal)) itemIcon->InitData(look->itemId, 0, look->rarity, 0);
}

// A shard can be combined on any account. A linked account combines "crystal" and mints "holy"; an
// unlinked one gets neither button for these two, because the last branch is reached only when
// linked is false. Any other type changes nothing and keeps the buttons of the crystal selected
// before.
void StorageCrystalsTab::SwitchCombineBtnState(const CrystalData& crystal) const {
  const bool linked = User().IsBlockchain();
  if (crystal.type == "shard" || (crystal.type == "crystal" && linked)) {
    // The row is switched on along with the button, because a button inside a hidden row would not
    // show.
    CombineRow().SetActive(true);
    combineBtn->SetActive(true);
    mintBtn->SetActive(false);
  } else if (crystal.type == "holy" && linked) {
    CombineRow().SetActive(true);
    combineBtn->SetActive(false);
    mintBtn->SetActive(true);
  } else if (crystal.type == "crystal" || crystal.type == "holy") {
    CombineRow().SetActive(false);
  }
}

void StorageCrystalsTab::OnClickShowMergePanel() {
  if (!selectedCrystal) return;
  const auto panel = mergeCrystalPanel.Instantiate<MergeCrystalPanelController>(Ref(&Menu().OverlayCanvas()));
  // The Ref lets the merge panel outlive the tab: its callback then does nothing.
  panel->InitData(selectedCrystal, [tab = Ref(this)] {
    if (tab) tab->InitTab(true);
  });
}

void StorageCrystalsTab::ShowGuideMint() { Menu().ShowPopup(guideMintPanel); }

// Two levels above the combine button. Moving that button in the scene changes which node is
// hidden, and both parents must exist.
Node& StorageCrystalsTab::CombineRow() const { return *combineBtn->Parent()->Parent(); }

}  // namespace qm
