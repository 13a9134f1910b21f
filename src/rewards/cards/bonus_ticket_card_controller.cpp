/*
 * Fills one bonus card with its texts, pictures and rewards, picks the state of its button, and
 * uses the card after a confirmation. InitData stores the records and the callback first, and the
 * click handlers work from those fields. A tap on the active button goes through the dialog to
 * Activate, which sends the request, shows the result on the card at once and then calls back so
 * that the owner can reload. hasClickActive spans that whole path, from the tap until the dialog
 * is declined or the request ends.
 */
#include "rewards/cards/bonus_ticket_card_controller.h"

#include "alerts/announcement_system_manager.h"
#include "core/ui_controller.h"
#include "data/records/pictures.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "rewards/cards/bonus_ticket_rules.h"

namespace qm {
namespace {

constexpr int kSettleMilliseconds = 200;

std::string RemainText(int days) { return fmt::format("{} {}D", Localize("Common", "common_remain"), days); }

// Index 0 means that the template's picture stays, and an index past the end of the set does the
// same. With two pictures in the set, only index 1 changes the image.
void SetFromSet(Image& image, const std::vector<Picture>& set, int index) {
  if (index > 0 && index < std::ssize(set)) image.SetPicture(set[index]);
}

}  // namespace

QM_COMPONENT(BonusTicketItemController);
QM_COMPONENT(BonusTicketCardController);

void BonusTicketItemController::Describe(Schema<BonusTicketItemController>& schema) {
  schema.Field("itemImg", &BonusTicketItemController::itemImg)
      .Field("quantityTxt", &BonusTicketItemController::quantityTxt);
}

void BonusTicketItemController::InitData(const TypeAmountData& reward) {
  itemImg->SetPicture(RewardIcon(reward.type));
  quantityTxt->SetText(fmt::format("x{}", reward.amount));
}

void BonusTicketCardController::Describe(Schema<BonusTicketCardController>& schema) {
  using Self = BonusTicketCardController;
  schema.Field("nameTxt", &Self::nameTxt).Field("quantityTicketTxt", &Self::quantityTicketTxt);
  schema.Field("remainTxt", &Self::remainTxt).Field("descriptionTxt", &Self::descriptionTxt);
  schema.Field("stateButton", &Self::stateButton).Field("activeBtnGo", &Self::activeBtnGo);
  schema.Field("remainsActiveBtnGo", &Self::remainsActiveBtnGo).Field("bgTicketImg", &Self::bgTicketImg);
  schema.Field("titleBgTicketImg", &Self::titleBgTicketImg).Field("btnTicketImg", &Self::btnTicketImg);
  schema.Field("activeBtnImg", &Self::activeBtnImg).Field("noEnoughBtnImg", &Self::noEnoughBtnImg);
  schema.Field("lowerBtnImg", &Self::lowerBtnImg).Field("skeleton", &Self::skeleton).Field("items", &Self::items);
  schema.Field("bgTicketSprites", &Self::bgTicketSprites).Field("titleBgSprites", &Self::titleBgSprites);
  schema.Field("btnTicketSprites", &Self::btnTicketSprites).Field("confirmPanel", &Self::confirmPanel);
  schema.Field("nameEntry", &Self::nameEntry);
  schema.Handler("OnClickActive", &Self::OnClickActive)
      .Handler("OnClickInActiveBtn", &Self::OnClickInActiveBtn)
      .Handler("OnClickNoTicketBtn", &Self::OnClickNoTicketBtn);
}

// The card must not be null, while current may be, when no card is running. Safe to call again on
// the same object, which is how a reload refreshes it.
Task<> BonusTicketCardController::InitData(std::shared_ptr<CurrentBonusTicket> current,
                                           std::shared_ptr<BonusTicket> card, Action onActivated) {
  currTicketData = std::move(current);
  ticketData = std::move(card);
  activeCardCallback = std::move(onActivated);
  const BonusTicket& shown = *ticketData;
  nameTxt->SetText(Localize("Menu", nameEntry + shown.type));
  descriptionTxt->SetText(shown.description);
  // A type for which the skeleton has no skin keeps the skin already set.
  if (skeleton->HasSkin(shown.type)) skeleton->SetSkin(shown.type);

  // With 5 item slots and 3 rewards, the first 3 slots are filled and the other 2 hidden. Rewards
  // beyond the number of slots are not shown.
  const std::size_t slots = std::min(items.size(), shown.rewards.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->SetActive(i < slots);
    if (i < slots) items[i]->InitData(shown.rewards[i]);
  }
  const int picture = RankPictureIndex(shown.type);
  SetFromSet(*bgTicketImg, bgTicketSprites, picture);
  SetFromSet(*titleBgTicketImg, titleBgSprites, picture);
  SetFromSet(*btnTicketImg, btnTicketSprites, picture);
  quantityTicketTxt->SetText(fmt::format("x{}", shown.amount));

  // The button follows 200 ms after the rest. SetButtonState reads the fields and not this call's
  // arguments, so if InitData runs again during the wait, both calls end with the newer records.
  co_await Delay(kSettleMilliseconds);
  SetButtonState();
}

void BonusTicketCardController::SetButtonState() {
  const std::string_view state = CardState(currTicketData.get(), *ticketData);
  stateButton->ChangeState(state);
  // Undoes the swap that Activate makes after a success, so a reloaded card starts from its plain
  // active button.
  activeBtnGo->SetActive(true);
  remainsActiveBtnGo->SetActive(false);
  const int picture = RankPictureIndex(ticketData->type);
  if (state == kRemainsState) {
    // CardState gives this state only with a running card, so currTicketData is not null here.
    remainTxt->SetText(RemainText(currTicketData->remainDay));
  } else if (state == kLowerState) {
    SetFromSet(*lowerBtnImg, btnTicketSprites, picture);
  } else if (state == kNoEnoughState) {
    SetFromSet(*noEnoughBtnImg, btnTicketSprites, picture);
  } else {
    SetFromSet(*activeBtnImg, btnTicketSprites, picture);
  }
}

void BonusTicketCardController::OnClickActive() {
  // Set before the dialog opens, so that a second tap cannot open another one.
  if (hasClickActive || !ticketData) return;
  hasClickActive = true;
  // Picks the question: the second wording is for when a card still has days left, and this one
  // would be used on top of it.
  const bool running = currTicketData && currTicketData->remainDay > 0;
  const Ref<Node> dialog = Menu().ShowPopup(confirmPanel);
  const auto question = dialog ? dialog->GetInChildren<ConfirmationDialog>() : nullptr;
  if (!question) {
    // No dialog means that neither callback below will ever run, so the flag has to be cleared
    // here or the button would stay dead.
    hasClickActive = false;
    return;
  }
  question->Ask(
      Localize("Menu", running ? "menu_bonusticket_confirm_2" : "menu_bonusticket_confirm_1"),
      [card = Ref(this), ticket = ticketData] {
        // The closure holds its own share of the card, so the one used is the one that the player
        // was asked about, even if InitData has since put another in ticketData.
        if (card) card->Activate(ticket);
      },
      [card = Ref(this)] {
        if (card) card->hasClickActive = false;
      });
}

Task<> BonusTicketCardController::Activate(std::shared_ptr<BonusTicket> card) {
  // However the request ends, the card may be tapped again.
  const BusyScope busy(hasClickActive);
  const LoadingVeil veil;
  co_await Api().GetDataFromServer(Subdirectory::UseBonusTicket / card->type, [&](const std::string& answer) {
    const auto expiry = ReadGranted<BonusTicketExpiryDateData>(answer);
    // An answer without a grant changes nothing on the card; only the flag is released.
    if (!expiry) return;
    activeBtnGo->SetActive(false);
    remainsActiveBtnGo->SetActive(true);
    remainTxt->SetText(RemainText(expiry->remainDay));
    // Only the text goes down, from x3 to x2 for example. The record keeps its amount until the
    // callback below brings fresh ones.
    quantityTicketTxt->SetText(fmt::format("x{}", card->amount - 1));
    Badges().SendAnnouncement({TabAnnouncementType::BattleTab, {ItemTabAnnounceType::mailBoxItemTab}});
    // Last, since the reload it starts lays the card out anew over what was just shown.
    if (activeCardCallback) activeCardCallback();
  });
}

void BonusTicketCardController::OnClickInActiveBtn() { Ui().ShowTooltip(Localize("Menu", "menu_bonusticket_warning")); }

void BonusTicketCardController::OnClickNoTicketBtn() {
  Ui().ShowTooltip(Localize("Menu", "menu_bonusticket_noticket"));
}

}  // namespace qm
