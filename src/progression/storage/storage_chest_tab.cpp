/*
 * Lists the player's chests as cards and opens the selected one. InitTab fetches the list and
 * binds the cells; the binding of row 0 or a tap on a card leads to ShowInfor, which fills the
 * details and remembers the chest. OnClickOpenChest hands that chest to a new panel, whose
 * callback loads the tab again. Taps arrive through one signal shared by all chest cards, and the
 * tab listens to it only while enabled.
 */
#include "progression/storage/storage_chest_tab.h"

#include "cards/card_parts.h"
#include "cards/reward_item.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "progression/storage/open_chest_panel_controller.h"
#include "ui/distribute_image.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(ChestCardController);
QM_COMPONENT(StorageChestTab);

void ChestCardController::Describe(Schema<ChestCardController>& schema) {
  schema.Field("iconImg", &ChestCardController::iconImg)
      .Field("topImg", &ChestCardController::topImg)
      .Field("bgImg", &ChestCardController::bgImg)
      .Field("quantityTxt", &ChestCardController::quantityTxt)
      .Field("nameTxt", &ChestCardController::nameTxt)
      .Handler("OnClickChestCard", &ChestCardController::OnClickChestCard);
}

// The chest must not be null, as its fields are read at once.
void ChestCardController::Initdata(std::shared_ptr<ChestData> chest) {
  data = std::move(chest);
  nameTxt->SetText(EscapeMarkup(data->name));
  quantityTxt->SetText("x" + std::to_string(data->quantity));
  ShowIcon(*iconImg, RewardIcon(data->type));
  topImg->SetSpriteWithRare(data->GetRareNumber());
  bgImg->SetSpriteWithRare(data->GetRareNumber());
}

void StorageChestTab::Describe(Schema<StorageChestTab>& schema) {
  using Self = StorageChestTab;
  schema.Base<StorageListTab>()
      .Field("chestCardTemplate", &Self::chestCardTemplate)
      .Field("quantityTxt", &Self::quantityTxt)
      .Field("loadingPanel", &Self::loadingPanel)
      .Field("openChestPanelController", &Self::openChestPanelController)
      .Handler("OnClickOpenChest", &Self::OnClickOpenChest);
}

void StorageChestTab::OnEnable() { ChestCardController::onClickChest.Connect(this, &StorageChestTab::ShowInfor); }

void StorageChestTab::OnDisable() { ChestCardController::onClickChest.Disconnect(this); }

Task<> StorageChestTab::InitTab() {
  const Ref self(this);
  const CoverScope cover(loadingPanel);
  SetActive(true);
  buttonState->SetActive(true);
  try {
    // When this throws, the assignment does not happen, so chestDatas keeps the list of the
    // previous load and that one is bound again.
    chestDatas = co_await Database().GetChest();
  } catch (const JsonError& error) {
    Log::Warning("The chests could not be read: {}", error.what());
  }
  // The tab may be destroyed during the fetch, and the widgets below belong to it.
  if (!self) co_return;
  if (chestDatas.empty()) {
    selectedChest = nullptr;
    ShowEmpty();
    quantityTxt->SetText(QuantityText(0));
  }
  // Bound for an empty list as well, which leaves no cell of an earlier list to be tapped.
  scrollRect->Bind<ChestCardController>(
      chestCardTemplate, chestDatas.size(),
      [this](ChestCardController& card, int index) { OnUpdateItemInfo(card, index); });
}

void StorageChestTab::OnUpdateItemInfo(ChestCardController& card, int index) {
  card.Initdata(chestDatas.at(index));
  // Binding row 0 selects it, so a reload moves the selection to the first chest. The other rows
  // are compared by pointer: a record with equal contents but another address does not count as
  // selected.
  if (index == 0) return ShowInfor(card);
  FollowSelection(card.GetNode(), card.GetChestData() == selectedChest);
}

void StorageChestTab::ShowInfor(ChestCardController& chestCard) {
  // The signal also carries taps on chest cards outside this list.
  if (!chestCard.GetNode().IsWithin(scrollRect->GetNode())) return;
  FrameCard(chestCard.GetNode());
  const auto& chest = chestCard.GetChestData();
  // Without a record the card is framed, but the texts and the selection stay those of the chest
  // before.
  if (!chest) return;
  selectedChest = chest;
  nameTxt->SetText(EscapeMarkup(chest->name));
  descriptionTxt->SetText(EscapeMarkup(chest->description));
  quantityTxt->SetText(QuantityText(chest->quantity));
  itemIcon->InitData(chest->type, 1, chest->GetRareNumber(), 0);
}

void StorageChestTab::OnClickOpenChest() {
  if (!selectedChest || isOpening) return;
  const BusyScope opening(isOpening);
  const auto panel = openChestPanelController.Instantiate<OpenChestPanelController>(Ref(&Menu().OverlayCanvas()));
  // The panel may outlive the tab, so the callback holds a Ref and does nothing once the tab is
  // gone.
  panel->InitData(selectedChest, [tab = Ref(this)] {
    if (tab) tab->InitTab();
  });
  // The panel books the chest as spent once the server has answered; without an answer it stays listed.
  InitTab();
}

}  // namespace qm
