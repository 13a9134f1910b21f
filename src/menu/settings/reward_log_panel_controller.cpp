/*
 * Fetches the player's reward log and shows it as numbered rows. On start the panel shows its
 * loading sign, waits for the list, hides the sign and binds one row to each record. The rows read
 * from the panel's own list by index, so that list has to stay as it was bound.
 */
#include "menu/settings/reward_log_panel_controller.h"

#include "data/records/server_date.h"
#include "data/server_records.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "network/subdirectory.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(RewardLogItemController);
QM_COMPONENT(RewardLogPanelController);

void RewardLogData::Describe(Schema<RewardLogData>& schema) {
  schema.Field("amount", &RewardLogData::amount).Field("refId", &RewardLogData::refId);
  schema.Field("description", &RewardLogData::description).Field("activity", &RewardLogData::activity);
  schema.Field("userId", &RewardLogData::userId).Field("createdAt", &RewardLogData::createdAt);
  schema.Field("id", &RewardLogData::id);
}

DateTime RewardLogData::Date() const { return ServerDate(createdAt); }

std::string ShortDate(DateTime utc) {
  const Calendar date = ToCalendar(utc);
  // Year, month and day go in as separate arguments, which lets each translation put them in its
  // own order.
  return Localize("Menu", "settings_reward_log_date", date.year, FormatD2(date.month), FormatD2(date.day));
}

void RewardLogItemController::Describe(Schema<RewardLogItemController>& schema) {
  using Self = RewardLogItemController;
  schema.Field("sttText", &Self::sttText).Field("dateTxt", &Self::dateTxt);
  schema.Field("activityTxt", &Self::activityTxt).Field("rewardAmountTxt", &Self::rewardAmountTxt);
}

void RewardLogItemController::InitData(int index, const RewardLogData& reward) {
  // The index counts from zero, so the first row reads "1.".
  sttText->SetText(fmt::format("{}.", index + 1));
  dateTxt->SetText(ShortDate(reward.Date()));
  activityTxt->SetText(reward.activity);
  rewardAmountTxt->SetText(fmt::format("{}", reward.amount));
}

void RewardLogPanelController::Describe(Schema<RewardLogPanelController>& schema) {
  using Self = RewardLogPanelController;
  schema.Base<Popup>().Field("scrollRect", &Self::scrollRect).Field("itemTemplate", &Self::itemTemplate);
  schema.Field("loadingPanel", &Self::loadingPanel);
}

void RewardLogPanelController::OnStart() { Open(); }

Task<> RewardLogPanelController::Open() {
  loadingPanel->SetActive(true);
  // The row count is known only after this wait. An unreadable answer is dealt with inside, so the
  // sign is still hidden and zero rows are bound.
  co_await GetRewardLogs();
  loadingPanel->SetActive(false);
  scrollRect->Bind<RewardLogItemController>(
      itemTemplate, rewardLogs.size(),
      [panel = Ref(this)](RewardLogItemController& row, int index) { row.InitData(index, *panel->rewardLogs[index]); });
}

Task<> RewardLogPanelController::GetRewardLogs() {
  // Cleared first, so that the list is empty when no record comes or the answer cannot be read.
  rewardLogs.clear();
  try {
    if (const auto logs = co_await GetRecord<RecordList<RewardLogData>>(Subdirectory::GetRewardLogs))
      rewardLogs = *logs;
  } catch (const JsonError&) {
    // An answer that cannot be read shows as an empty log.
  }
}

}  // namespace qm
