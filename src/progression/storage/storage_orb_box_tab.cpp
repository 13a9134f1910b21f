/*
 * Lists the orb boxes and opens the selected one through the server. InitTab fetches the boxes,
 * binds the list and thereby selects row 0. OnClickOpenBox raises isOpening and starts OpenBox,
 * which sends the request, shows the orb, removes the box from the cache and runs InitTab again;
 * that last run lowers the flag. Taps arrive through a static signal that is connected while the
 * tab is enabled.
 */
#include "progression/storage/storage_orb_box_tab.h"

#include "cards/card_parts.h"
#include "cards/reward_item.h"
#include "core/ui_controller.h"
#include "data/game_client_database.h"
#include "data/records/pictures.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/record.h"
#include "engine/text/rich_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "ui/distribute_image.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// How long the loading cover stays up once the list has been bound.
constexpr int kSettleMilliseconds = 500;

/// The item id that the information area shows a box as: "box" and its `img`, which is its grade.
std::string BoxItemId(const OrbBoxData& box) { return "box" + box.img; }

}  // namespace

QM_COMPONENT(OrbBoxCardController);
QM_COMPONENT(StorageOrbBoxTab);

void OrbBoxCardController::Describe(Schema<OrbBoxCardController>& schema) {
  schema.Field("iconImg", &OrbBoxCardController::iconImg)
      .Field("topImg", &OrbBoxCardController::topImg)
      .Field("bgImg", &OrbBoxCardController::bgImg)
      .Field("orbBoxName", &OrbBoxCardController::orbBoxName)
      .Handler("OnClickOrbBoxCard", &OrbBoxCardController::OnClickOrbBoxCard);
}

// The box must not be null, since its picture is looked up at once.
void OrbBoxCardController::Initdata(std::shared_ptr<OrbBoxData> box) {
  data = std::move(box);
  ShowIcon(*iconImg, OrbBoxIcon(data->img));
  topImg->SetSpriteWithRare(data->GetRareNumber());
  bgImg->SetSpriteWithRare(data->GetRareNumber());
  orbBoxName->SetText(EscapeMarkup(data->name));
}

void StorageOrbBoxTab::Describe(Schema<StorageOrbBoxTab>& schema) {
  using Self = StorageOrbBoxTab;
  schema.Base<StorageListTab>()
      .Field("orbBoxCardTemplate", &Self::orbBoxCardTemplate)
      .Field("quantityTxt", &Self::quantityTxt)
      .Field("loadingPanel", &Self::loadingPanel)
      .Handler("OnClickOpenBox", &Self::OnClickOpenBox);
}

void StorageOrbBoxTab::OnEnable() { OrbBoxCardController::onClickOrbBox.Connect(this, &StorageOrbBoxTab::ShowInfor); }

void StorageOrbBoxTab::OnDisable() { OrbBoxCardController::onClickOrbBox.Disconnect(this); }

Task<> StorageOrbBoxTab::InitTab() {
  const Ref self(this);
  const CoverScope cover(loadingPanel);
  SetActive(true);
  // ShowEmpty may have switched the button off on an earlier run, and ShowInfor does not turn it
  // back on in this tab.
  buttonState->SetActive(true);
  try {
    orbBoxDatas = *co_await Database().GetOrbBox();
  } catch (const JsonError& error) {
    Log::Warning("The orb boxes could not be read: {}", error.what());
    // An unreadable answer falls back to the boxes that the cache holds, so the page is not
    // emptied by it.
    orbBoxDatas = *Database().orbBoxDatas;
  }
  if (!self) co_return;
  if (orbBoxDatas.empty()) {
    selectedBox = nullptr;
    ShowEmpty();
    quantityTxt->SetText(QuantityText(0));
  }
  scrollRect->Bind<OrbBoxCardController>(
      orbBoxCardTemplate, orbBoxDatas.size(),
      [this](OrbBoxCardController& card, int index) { OnUpdateItemInfo(card, index); });
  co_await Delay(kSettleMilliseconds);
  cover.Lift();
  isOpening = false;
}

void StorageOrbBoxTab::OnUpdateItemInfo(OrbBoxCardController& card, int index) {
  card.Initdata(orbBoxDatas.at(index));
  if (index == 0) return ShowInfor(card);
  FollowSelection(card.GetNode(), card.GetBoxData() == selectedBox);
}

void StorageOrbBoxTab::ShowInfor(OrbBoxCardController& boxCard) {
  // Cards of other lists emit the same static signal; their taps are ignored.
  if (!boxCard.GetNode().IsWithin(scrollRect->GetNode())) return;
  FrameCard(boxCard.GetNode());
  const auto& box = boxCard.GetBoxData();
  if (!box) return;
  selectedBox = box;
  nameTxt->SetText(EscapeMarkup(box->name));
  descriptionTxt->SetText(EscapeMarkup(box->description));
  // A row stands for a single box, so the quantity is fixed at 1.
  quantityTxt->SetText(QuantityText(1));
  itemIcon->InitData(BoxItemId(*box), 1, box->GetRareNumber(), 0);
}

void StorageOrbBoxTab::OnClickOpenBox() {
  if (!selectedBox || isOpening) return;
  // Raised before the request starts, so a second tap during the wait is turned away by the check
  // above.
  isOpening = true;
  OpenBox();
}

Task<> StorageOrbBoxTab::OpenBox() {
  const Ref self(this);
  // A copy of the pointer, because another card may be selected during the request. The box that
  // was sent is then still the one removed from the cache.
  const std::shared_ptr<OrbBoxData> box = selectedBox;
  if (!box) co_return;
  // Set by any answer that reaches the callback, even one without a readable orb. It stays false
  // if the callback never runs, and the box then remains in the cache.
  bool answered = false;
  co_await Api().GetDataFromServer(Subdirectory::OpenBox / box->id, [&](const std::string& answer) {
    answered = true;
    const auto orb = ReadData<OrbData>(answer);
    if (orb && !orb->Id().empty()) {
      // The menu may be gone by the time the answer arrives; the orb is then not shown.
      if (MngMenu::Instance) Menu().OnShowReward({std::make_shared<OrbRewardTypeData>(orb, "orb", 1)});
    } else {
      Ui().ShowError("er_common");
    }
  });
  // Needs nothing from the tab, so it runs even if the tab was destroyed during the request.
  if (answered) Database().OpenBox(box->id);
  if (self) InitTab();
}

}  // namespace qm
