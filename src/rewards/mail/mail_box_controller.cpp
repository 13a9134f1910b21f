/*
 * Loads the mails into a scrolling list, shows the tapped one in the detail pane and sends the
 * request that fits its type. A tap arrives through the rows' static signal and sets `currentMail`
 * and `index`, which the claim and link handlers and the selection icon then work from. While the
 * panel lives, a granted answer goes through `MarkRead`, which brings the record, the cache and
 * the visible rows into step. Claim and link requests share one busy flag and hold a loading veil,
 * while a plain mail is marked read in the background.
 */
#include "rewards/mail/mail_box_controller.h"

#include "cards/reward_item.h"
#include "cards/select_plant_icon.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "rewards/mail/mail_item_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(MailBoxRewardLayerController);
QM_COMPONENT(MailBoxController);

void MailBoxRewardLayerController::Describe(Schema<MailBoxRewardLayerController>& schema) {
  schema.Field("content", &MailBoxRewardLayerController::content)
      .Field("itemRewardTemplate", &MailBoxRewardLayerController::itemRewardTemplate);
}

// Returns the items of the previous mail to the pool first, so that the new rewards replace them
// instead of being added below them.
void MailBoxRewardLayerController::InitData(std::vector<TypeAmountData> rewards) {
  RemoveItems();
  rewardsData = std::move(rewards);
  for (const TypeAmountData& reward : rewardsData) {
    const Ref<Node> item = Pools().SpawnUI(itemRewardTemplate, content);
    item->Get<RewardItem>()->InitData(reward.type, static_cast<float>(reward.amount));
    goList.push_back(item);
  }
}

void MailBoxRewardLayerController::RemoveItems() {
  // `goList` is emptied before the loop starts, so no item can be despawned twice. An item whose
  // node is already gone is skipped.
  for (const Ref<Node>& item : std::exchange(goList, {})) {
    if (item) Pools().Despawn(item);
  }
}

void MailBoxController::Describe(Schema<MailBoxController>& schema) {
  using Self = MailBoxController;
  schema.Base<Popup>().Field("scrollRect", &Self::scrollRect).Field("mailItem", &Self::mailItem);
  schema.Field("titleTxt", &Self::titleTxt).Field("contentTxt", &Self::contentTxt);
  schema.Field("warningTxt", &Self::warningTxt).Field("mailState", &Self::mailState);
  schema.Field("claimBtn", &Self::claimBtn).Field("openBtn", &Self::openBtn);
  schema.Field("selectedIcon", &Self::selectedIcon).Field("mailBoxRewardLayer", &Self::mailBoxRewardLayer);
  schema.Field("hint", &Self::hint);
  schema.Handler("ReadRewardMailAsync", &Self::ReadRewardMailAsync)
      .Handler("ReadOpenLinkMailAsync", &Self::ReadOpenLinkMailAsync);
}

void MailBoxController::OnStart() {
  // The signal is static and outlives the panel, so this connection has to be undone in
  // `OnDestroy`, or a later tap would still be sent to a destroyed panel.
  MailItemController::onClickReadMail.Connect(this, &MailBoxController::OnReadMail);
  Open();
}

void MailBoxController::OnDestroy() {
  MailItemController::onClickReadMail.Disconnect(this);
  if (scrollRect) scrollRect->ClearCells();
}

Task<> MailBoxController::Open() {
  const LoadingVeil veil;
  try {
    mailsData = co_await Data().GetAllMailAsync();
  } catch (const JsonError&) {
    // An answer that cannot be read leaves the mails that were cached.
  }
  // With no mails, the notice takes the place of the hint and no rows are bound. The notice's
  // parent is switched on with it, and `OnReadMail` switches that same parent off.
  if (mailsData->empty()) {
    hint->SetActive(false);
    warningTxt->SetText(Localize("Menu", "menu_no_email"));
    warningTxt->GetNode().Parent()->SetActive(true);
    co_return;
  }
  scrollRect->Bind<MailItemController>(mailItem, mailsData->size(),
                                       [panel = Ref(this)](MailItemController& row, int i) {
                                         row.InitData((*panel->mailsData)[i], i);
                                         // Rows are filled by index as the list needs them, so the
                                         // selection icon is placed again whenever the selected
                                         // mail's row is filled. Before the first choice `index`
                                         // is -1, which matches no row.
                                         if (i == panel->index) panel->selectedIcon->SetPosition(&row.GetNode(), i);
                                       });
}

void MailBoxController::OnReadMail(Ref<MailItemController> row) {
  currentMail = row->GetMailData();
  const MailData& mail = *currentMail;
  hint->SetActive(false);
  titleTxt->SetText(mail.title);
  contentTxt->SetText(mail.content);
  index = row->GetIndex();

  if (mail.type == "normal") {
    mailState->ChangeState("normal");
    // The request is not awaited, so the rest of the pane is filled at once. A mail that is
    // already read sends nothing.
    if (!mail.read) ReadNormalMail(currentMail);
  } else {
    // Any type other than "normal" and "openlink" is shown as a reward mail.
    mailState->ChangeState(mail.type == "openlink" ? "openlink" : "reward");
    SetButtons(mail);
  }

  mailBoxRewardLayer->SetActive(!mail.rewardData.empty());
  if (!mail.rewardData.empty()) mailBoxRewardLayer->InitData(mail.rewardData);
  selectedIcon->OnSelect(&row->GetNode(), index);
  warningTxt->GetNode().Parent()->SetActive(false);
}

// Takes its own share of the record, because the user may select another mail or close the panel
// before the answer comes. If the panel is gone, only the cache is updated. An answer that is not
// granted leaves the mail unread, so selecting it again repeats the request.
Task<> MailBoxController::ReadNormalMail(std::shared_ptr<MailData> mail) {
  co_await Api().GetDataFromServer(Subdirectory::ReadNormalMail / mail->id,
                                   [panel = Ref(this), mail](const std::string& answer) {
                                     if (!ReadGranted<bool>(answer)) return;
                                     if (panel) {
                                       panel->MarkRead(*mail);
                                     } else {
                                       Data().ReadMail(mail->id);
                                     }
                                   });
}

// The tap guard is asked last, so a tap refused for want of a mail or during a request never
// reaches it.
bool MailBoxController::AcceptAction() { return currentMail && !isActing && clickStampTime.Accept(); }

Task<> MailBoxController::ReadRewardMailAsync() {
  if (!AcceptAction()) co_return;
  const BusyScope busy(isActing);
  const LoadingVeil veil;
  // Held apart from `currentMail`, so that the answer is booked on the mail that was claimed. The
  // buttons are refreshed only if that mail is still the selected one.
  const std::shared_ptr<MailData> mail = currentMail;
  co_await Api().GetDataFromServer(Subdirectory::ReadRewardMail / mail->id, [&](const std::string& answer) {
    const auto rewards = ReadGranted<std::vector<TypeAmountData>>(answer);
    if (!rewards) return;
    MarkRead(*mail);
    Menu().OnShowReward(ConvertTypeAmountData(*rewards));
    if (currentMail == mail) SetButtons(*mail);
  });
}

Task<> MailBoxController::ReadOpenLinkMailAsync() {
  if (!AcceptAction()) co_return;
  const BusyScope busy(isActing);
  const LoadingVeil veil;
  const std::shared_ptr<MailData> mail = currentMail;
  co_await Api().GetDataFromServer(Subdirectory::ReadOpenLinkMail / mail->id, [&](const std::string& answer) {
    const auto opened = ReadGranted<OpenLinkResponse>(answer);
    if (!opened) return;
    MarkRead(*mail);
    Platform().device.OpenUrl(opened->link);
    if (currentMail == mail) SetButtons(*mail);
  });
}

void MailBoxController::MarkRead(MailData& mail) {
  // A later load may have put another copy of the mail into the cache.
  mail.read = mail.claimed = true;
  const std::string& id = mail.id;
  Data().ReadMail(id);
  // Compares ids rather than pointers, since a row may hold a different copy of the same mail.
  // Indexes without a cell are passed over.
  for (int i = scrollRect->ItemTypeStart(); i < scrollRect->ItemTypeEnd(); ++i) {
    const Ref<Node> cell = scrollRect->CellOf(i);
    const auto row = cell ? cell->Get<MailItemController>() : nullptr;
    if (row && row->GetMailData()->id == id) row->SetReadLook(true);
  }
}

void MailBoxController::SetButtons(const MailData& mail) {
  for (const Ref<Button>& button : {claimBtn, openBtn}) button->SetInteractable(!mail.claimed);
}

}  // namespace qm
