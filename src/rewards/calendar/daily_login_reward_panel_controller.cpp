/*
 * Shows the login calendar, claims today's reward and opens the calendar from the menu. The button
 * component fetches the record once and hands it to the panel, which binds the scroll rows to it
 * and then fills in the large reward. A claim clears allowClaim in that shared record, so the
 * rows, the panel and the button's own check see the change without another request. Until
 * InitPanel has stored a record, a tap on the claim button does nothing.
 */
#include "rewards/calendar/daily_login_reward_panel_controller.h"

#include "ads/ads_types.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/player_analytics.h"
#include "data/records/pictures.h"
#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/serial/json.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "rewards/calendar/calendar_rules.h"
#include "ui/distribute_image.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

/// The calendar opens by itself once the player's next level is beyond this.
constexpr int kFirstLevels = 4;
constexpr double kTickSeconds = 60;

// The cast drops the fraction, so half a second left counts as zero.
std::chrono::seconds UntilMidnight(DateTime now, DateTime midnight) {
  return std::chrono::duration_cast<std::chrono::seconds>(midnight - now);
}

void ShowReward(const LoginRewardItemData& reward, Image& icon, DistributeImage& frame, Text& quantity) {
  icon.SetPicture(RewardIcon(reward.type));
  // Rarity 0 is false here, so a type without one, such as gold, leaves the frame untouched.
  if (const int rarity = LoginRewardRarity(reward.type)) frame.SetSpriteWithRare(rarity);
  quantity.SetText(fmt::format("x{}", reward.amount));
}

}  // namespace

QM_COMPONENT(DailyLoginRewardItemController);
QM_COMPONENT(DailyLoginRewardPanelController);
QM_COMPONENT(DailyLoginRewardBtnController);

void DailyLoginRewardItemController::Describe(Schema<DailyLoginRewardItemController>& schema) {
  using Self = DailyLoginRewardItemController;
  schema.Field("itemImg", &Self::itemImg).Field("dateImg", &Self::dateImg).Field("bgImg", &Self::bgImg);
  schema.Field("normalDateSprite", &Self::normalDateSprite).Field("hlDateSprite", &Self::hlDateSprite);
  schema.Field("quantityTxt", &Self::quantityTxt).Field("dateTxt", &Self::dateTxt);
  schema.Field("tickGo", &Self::tickGo).Field("highlightGo", &Self::highlightGo);
}

void DailyLoginRewardItemController::InitData(std::shared_ptr<LoginRewardItemData> reward, int currentDay,
                                              bool allowClaim) {
  // The row keeps a share of the reward for GetDate. The reward must not be null, since its day is
  // read at once.
  data = std::move(reward);
  const int day = data->day;
  const CalendarDayState state = DayState(day, currentDay, allowClaim);
  ShowReward(*data, *itemImg, *bgImg, *quantityTxt);
  dateTxt->SetText(Localize("Common", "common_day") + std::to_string(day));
  const bool open = state.today && !state.claimed;
  highlightGo->SetActive(open);
  dateImg->SetPicture(open ? hlDateSprite : normalDateSprite);
  tickGo->SetActive(state.claimed);
}

void DailyLoginRewardPanelController::Describe(Schema<DailyLoginRewardPanelController>& schema) {
  using Self = DailyLoginRewardPanelController;
  schema.Base<Popup>().Field("scrollRect", &Self::scrollRect).Field("itemTemplate", &Self::itemTemplate);
  schema.Field("itemImg", &Self::itemImg).Field("bgIconImg", &Self::bgIconImg);
  schema.Field("quantityTxt", &Self::quantityTxt).Field("timeTxt", &Self::timeTxt);
  schema.Field("hlRewardBg", &Self::hlRewardBg).Field("loadingPanel", &Self::loadingPanel);
  schema.Field("checkinBtn", &Self::checkinBtn).Field("highlightReward", &Self::highlightReward);
  schema.Handler("OnClickClaimReward", &Self::OnClickClaimReward);
}

void DailyLoginRewardPanelController::InitPanel(std::shared_ptr<DailyLoginRewardData> record) {
  // Counted before the move below empties the parameter. Without a record the list gets no rows.
  const int rows = record ? static_cast<int>(record->rewards.size()) : 0;
  dailyLoginRewardData = std::move(record);
  scrollRect->Bind<DailyLoginRewardItemController>(
      itemTemplate, rows, [panel = Ref(this)](DailyLoginRewardItemController& row, int i) {
        // Reads the panel's field each time a row is bound, not a copy taken in InitPanel, so a
        // refill after a claim draws the new state.
        const auto& record = panel->dailyLoginRewardData;
        if (record && i < std::ssize(record->rewards))
          row.InitData(record->rewards[i], record->day, record->allowClaim);
      });
  // Comes after Bind because it ends by refilling the cells, which draws the rows bound above.
  InitData(dailyLoginRewardData);
}

void DailyLoginRewardPanelController::OnDisable() {
  if (scrollRect) scrollRect->ClearCells();
  Popup::OnDisable();
}

void DailyLoginRewardPanelController::InitData(const std::shared_ptr<DailyLoginRewardData>& record) {
  if (!record) {
    loadingPanel->SetActive(true);
    return;
  }
  // Days count from 1 and the list from 0, so day 3 is rewards[2]. Day 0, or a day past the end,
  // leaves the large reward as it was.
  const int today = record->day - 1;
  if (today >= 0 && today < std::ssize(record->rewards)) {
    ShowReward(*record->rewards[today], *itemImg, *bgIconImg, *quantityTxt);
  }
  checkinBtn->SetActive(record->allowClaim);
  hlRewardBg->SetActive(record->allowClaim);
  // The countdown's parent node and the claim button take turns: whichever way allowClaim stands,
  // one is on and the other off.
  timeTxt->GetNode().Parent()->SetActive(!record->allowClaim);
  if (!record->allowClaim) {
    highlightReward->SetActive(false);
    // InitData can run more than once on a panel. Without this stop, an earlier countdown would go
    // on writing to timeTxt beside the new one.
    countdown.Stop();
    countdown = StartRoutine(CountDown());
  }
  // Refilled so that the rows are drawn from the record as it now stands, which is how today's
  // tick appears after a claim.
  scrollRect->RefillCells();
}

Routine DailyLoginRewardPanelController::CountDown() {
  const DateTime midnight = StartOfDay(Time::UtcNow()) + std::chrono::days(1);
  auto left = UntilMidnight(Time::UtcNow(), midnight);
  if (left <= std::chrono::seconds::zero()) co_return;
  do {
    const DateTime now = Time::UtcNow();
    left = UntilMidnight(now, midnight);
    // The target midnight was fixed when the routine began. Once it has passed, the time to the
    // following one is shown instead: at 00:00:30 that is 23h 59m 30s, and the loop goes on.
    if (left < std::chrono::seconds::zero()) left = UntilMidnight(now, StartOfDay(now) + std::chrono::days(1));
    timeTxt->SetText(NextDayText(left));
    co_await Seconds(kTickSeconds);
  } while (left > std::chrono::seconds::zero());
}

Task<> DailyLoginRewardPanelController::OnClickClaimReward() {
  if (!clickTimeStamp.Accept()) co_return;
  // A share held across the request, so that the claim marks this record even if the panel's field
  // is replaced meanwhile.
  const std::shared_ptr<DailyLoginRewardData> record = dailyLoginRewardData;
  if (!record) co_return;
  if (!record->allowClaim) {
    Ui().ShowTooltip(Localize("Common", "common_claimed_reward"));
    co_return;
  }
  if (hasClickClaim) co_return;
  // The time guard above only spaces taps apart; this flag refuses a second claim for as long as
  // the first is unanswered.
  const BusyScope busy(hasClickClaim);
  co_await Api().GetDataFromServer(Subdirectory::ClaimDailyLoginReward, [&](const std::string& answer) {
    const auto reward = ReadGranted<LoginRewardItemData>(answer);
    // Returning here leaves allowClaim true, which is how the code after the await tells a refused
    // claim from a granted one.
    if (!reward) return;
    std::shared_ptr<X2RewardAdsData> offer;
    if (reward->x2) offer = std::make_shared<X2RewardAdsData>(AdsTypeEnum::x2checkin, "{}");
    Menu().QueueReward({std::make_shared<TypeValueData>(reward->type, reward->amount)}, {}, offer);
    record->allowClaim = false;
    if (reward->type == "gold" || reward->type == "gem") {
      PlayerAnalytics::EarnCurrency(reward->type, reward->amount, "login_reward");
    }
  });
  if (record->allowClaim) co_return;
  highlightReward->SetActive(false);
  InitData(record);
}

void DailyLoginRewardBtnController::Describe(Schema<DailyLoginRewardBtnController>& schema) {
  schema.Field("loginRewardPanel", &DailyLoginRewardBtnController::loginRewardPanel)
      .Handler("OnShowRewardPanel", &DailyLoginRewardBtnController::OnShowRewardPanel);
}

Task<> DailyLoginRewardBtnController::Check() {
  // Kept for later enables. A claim changes this same record, so the check below does not open the
  // calendar again afterwards.
  if (!dailyLoginRewardData) {
    try {
      dailyLoginRewardData = co_await Data().GetDailyLoginRewardDataAsync();
    } catch (const JsonError&) {
      // No record, so nothing opens by itself.
    }
    if (!dailyLoginRewardData) co_return;
  }
  // A nextLevel of 5 is the first to pass; 4 does not.
  if (dailyLoginRewardData->allowClaim && User().nextLevel > kFirstLevels) OnShowRewardPanel();
}

void DailyLoginRewardBtnController::OnShowRewardPanel() {
  if (const Ref<Node> panel = Menu().ShowPopup(loginRewardPanel)) {
    // The record may still be null here, when the button is tapped before Check has it; the panel
    // then shows its loading state.
    panel->Get<DailyLoginRewardPanelController>()->InitPanel(dailyLoginRewardData);
  }
}

}  // namespace qm
