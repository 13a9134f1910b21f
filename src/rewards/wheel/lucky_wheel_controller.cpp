/*
 * Runs a spin from tap to reward. OnClickSpin takes the tickets, asks the server for prizes and
 * stores them in rewardDatas; ShowReward then starts SpinTo for one prize, and the reward's
 * callback leads back to ShowReward until none is left. Skip cuts this loop short and shows the
 * remaining prizes together. rewardDatas holds what has still to be shown, itemNumber the index to
 * turn to, and isSpinning blocks a second spin and closing. A spin without usable prizes gives the
 * tickets back and reloads the count.
 */
#include "rewards/wheel/lucky_wheel_controller.h"

#include "core/audio_controller.h"
#include "data/data_controller.h"
#include "data/player_analytics.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/serial/json.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/results/reward_claims.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "rewards/wheel/wheel_rules.h"

namespace qm {
namespace {

constexpr int kOneSpin = 1;
constexpr int kTenSpins = 10;
/// Ten spins and more offer to skip the turning.
constexpr int kMostWithoutSkip = 9;
constexpr float kSpinSeconds = 4;
constexpr double kPauseSeconds = 0.3;
/// Where the wheel's art puts its first segment under the pointer.
constexpr float kLayoutDegrees = 68;

void SendRewardAnalytics(const RecordList<TypeValueData>& prizes) {
  for (const auto& prize : prizes) {
    // Prizes of other types are shown to the player but not reported as earned currency.
    if (prize->type == "gold" || prize->type == "gem" || prize->type == "moxa") {
      PlayerAnalytics::EarnCurrency(prize->type, static_cast<int>(prize->value), "gacha_reward");
    }
  }
}

void RefreshMenuTickets() {
  // Without a counter in the scene there is no badge to refresh.
  if (const auto counter = FindFirst<LuckyWheelTicketCounter>()) counter->UpdateTicket();
}

}  // namespace

QM_COMPONENT(LuckyWheelItemController);
QM_COMPONENT(LuckyWheelController);

void LuckyWheelItemController::Describe(Schema<LuckyWheelItemController>& schema) {
  schema.Field("itemImg", &LuckyWheelItemController::itemImg)
      .Field("quantityTxt", &LuckyWheelItemController::quantityTxt);
}

void LuckyWheelItemController::InitData(const TypeValueData& segment) {
  itemImg->SetPicture(RewardIcon(segment.type));
  quantityTxt->SetText(fmt::format("x{}", segment.value));
}

void LuckyWheelController::Describe(Schema<LuckyWheelController>& schema) {
  using Self = LuckyWheelController;
  schema.Base<Popup>().Field("animationCurves", &Self::animationCurves).Field("frame", &Self::frame);
  schema.Field("wheel", &Self::wheel).Field("luckyWheelItems", &Self::luckyWheelItems);
  schema.Field("ticketQuantityTxt", &Self::ticketQuantityTxt).Field("spinBtn1", &Self::spinBtn1);
  schema.Field("spinBtn10", &Self::spinBtn10).Field("skipBtn", &Self::skipBtn);
  schema.Field("guidePanel", &Self::guidePanel).Field("spinSound", &Self::spinSound);
  schema.Handler("OnClickSpin", &Self::OnClickSpin).Handler("Skip", &Self::Skip);
  schema.Handler("OnClickGuide", &Self::OnClickGuide);
}

void LuckyWheelController::InitData(RecordList<TypeValueData> segments, int count) {
  // Has to be set before SetSpinButtons, which reads it.
  ticketQuantity = count;
  ticketQuantityTxt->SetText(fmt::format("x{}", count));
  SetSpinButtons();
  typeValueDatas = std::move(segments);
  for (int i = 0; i < std::ssize(luckyWheelItems); ++i) {
    // Slots beyond the list are hidden: with 10 slots and 8 segments, the last two go.
    const bool used = i < std::ssize(typeValueDatas);
    luckyWheelItems[i]->SetActive(used);
    if (used) luckyWheelItems[i]->InitData(*typeValueDatas[i]);
  }
}

void LuckyWheelController::SetSpinButtons() {
  // With 7 tickets the single spin can be pressed and the ten cannot.
  spinBtn1->SetInteractable(ticketQuantity >= kOneSpin);
  spinBtn10->SetInteractable(ticketQuantity >= kTenSpins);
}

void LuckyWheelController::ShowSpinButtons() {
  spinBtn1->GetNode().Parent()->SetActive(true);
  skipBtn->SetActive(false);
}

Task<> LuckyWheelController::OnClickSpin(int spins) {
  // A wheel that is closing would be gone before its prize could be shown and booked.
  if (isSpinning || ticketQuantity <= 0 || IsClosing()) co_return;
  isSpinning = true;
  spinBtn1->SetInteractable(false);
  spinBtn10->SetInteractable(false);
  // The tickets are taken before the server answers: 12 tickets and ten spins leave 2 on show at
  // once. The signal below has the menu's button take the same number from the data controller.
  ticketQuantity -= spins;
  ticketQuantityTxt->SetText(fmt::format("x{}", ticketQuantity));
  OnSpendTicket.Emit(spins);
  // Whatever an earlier spin left unshown has been paid by then.
  rewardDatas.clear();
  itemNumber = 0;
  if (spins > kMostWithoutSkip) {
    skipBtn->SetActive(true);
    spinBtn1->GetNode().Parent()->SetActive(false);
  }

  bool started = false;
  co_await Api().GetDataFromServer(Subdirectory::SpinLuckyWheel / spins, [&](const std::string& answer) {
    const auto prizes = ReadGranted<RecordList<TypeValueData>>(answer);
    if (!prizes || prizes->empty()) return;
    // SpinTo and the analytics read each prize through its pointer, so null entries must go first.
    std::erase(*prizes, nullptr);
    // Tells the code after the request that prizes came. When the callback does not run, or
    // returns early, this stays false and the tickets are given back.
    started = true;
    rewardDatas = *prizes;
    itemNumber = static_cast<int>(rewardDatas.size());
    ShowReward();
    PlayerAnalytics::LogEvent("item_used", {{"source", "inventory"}, {"name", "ticket_lucky"}});
  });
  if (started) co_return;

  // Nothing turns: the wheel is given back, with the tickets that the server says are left. Until it says so, or
  // when it cannot be asked, the tickets spent on a spin that was not granted are counted back.
  isSpinning = false;
  ShowSpinButtons();
  // Undoes what the signal took from the data controller. It comes before the reload, so that the
  // count is right even when the reload fails: 12 tickets less 10, plus 10, is 12 again.
  Data().AddLuckeyWheelTicket(spins);
  try {
    co_await Data().GetLuckyWheelDataAsync();
  } catch (const JsonError&) {
    // Then the count shown stays as it is.
  }
  ticketQuantity = Data().GetLuckyWheelTicket();
  ticketQuantityTxt->SetText(fmt::format("x{}", ticketQuantity));
  SetSpinButtons();
  RefreshMenuTickets();
}

// Starts the next turn, or gives the spin buttons back when no prize is left. Three prizes set
// itemNumber to 3; the calls turn to index 2, then 1, then 0, while SpinTo removes the last entry
// after each, and the fourth call ends the round.
void LuckyWheelController::ShowReward() {
  if (itemNumber > 0 && !rewardDatas.empty()) {
    --itemNumber;
    // A single prize has nothing to skip to, so it does not bring up the button.
    if (rewardDatas.size() >= 2) skipBtn->SetActive(true);
    spinning = StartRoutine(SpinTo(rewardDatas[std::min<std::size_t>(itemNumber, rewardDatas.size() - 1)]));
    return;
  }
  ShowSpinButtons();
  rewardDatas.clear();
}

Routine LuckyWheelController::SpinTo(std::shared_ptr<TypeValueData> prize) {
  const int step = SegmentStep(static_cast<int>(typeValueDatas.size()));
  // A prize whose type is on no segment gives -1, which SpinTarget treats like the first segment.
  // The wheel still turns, and the prize is paid as drawn.
  const float target = SpinTarget(SegmentOf(typeValueDatas, *prize), step);
  frame->Loop("spin");
  Audio().PlaySfx(spinSound);

  isSpinning = true;
  const float start = GetNode().Rotation();
  // The eased share of the sweep is added to the start, so the turn ends on the target wherever it
  // began. For a target of -1530 the last angle is -1530 + 68 = -1462.
  const float sweep = target - start;
  const Ease curve = animationCurves.empty() ? Ease::OutCubic : animationCurves.front();
  const double began = Time::Now();
  // Progress follows the clock and not the number of frames, so a slow frame makes a larger step
  // and the turn still takes four seconds.
  for (double elapsed = 0; elapsed < kSpinSeconds; elapsed = Time::Since(began)) {
    wheel->SetLocalRotation(sweep * Eased(curve, static_cast<float>(elapsed) / kSpinSeconds) + start + kLayoutDegrees);
    co_await NextFrame();
  }
  co_await Seconds(kPauseSeconds);

  // The panel can be closed while the reward is on show, since isSpinning is cleared below; the
  // callback therefore checks its reference before going on.
  Menu().OnShowReward({prize}, nullptr, [wheelPanel = Ref(this)] {
    if (wheelPanel) wheelPanel->ShowReward();
  });
  SendRewardAnalytics({prize});
  // The prize leaves the list only once it has been handed over. Skip stops this routine during
  // the turn or the pause, and so still finds the prize in the list and pays it.
  if (!rewardDatas.empty()) rewardDatas.pop_back();
  // The last frame of the loop falls short of the full four seconds, so the exact end angle is set
  // here.
  wheel->SetLocalRotation(sweep + start + kLayoutDegrees);
  isSpinning = false;
  SetSpinButtons();
  frame->Play("idle");
}

void LuckyWheelController::Skip() {
  ShowSpinButtons();
  // The routine must stop before the list is taken, or it would show its prize a second time.
  spinning.Stop();
  Audio().StopSfx();
  isSpinning = false;
  SetSpinButtons();
  frame->Play("idle");
  // Takes the prize being turned to and those after it. Skipping during the third of ten turns
  // finds two already removed, and shows the other eight at once. Emptying the list also leaves
  // nothing for a later ShowReward.
  const RecordList<TypeValueData> left = std::exchange(rewardDatas, {});
  itemNumber = 0;
  if (left.empty()) return;
  Menu().OnShowReward(left);
  SendRewardAnalytics(left);
}

void LuckyWheelController::OnClickGuide() { guidePanel.Instantiate(this); }

void LuckyWheelController::OnClickClose() {
  // isSpinning is set from the tap on, so the panel also stays open while the server's answer is
  // awaited.
  if (!isSpinning) Close();
}

}  // namespace qm
