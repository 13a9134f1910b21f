/*
 * Runs the server's clock and holds caches shared between scenes. GetTime fetches the time, then
 * restarts the routine that counts it on, second by second. The loads put their answers into
 * members that the synchronous queries read, so a query sees the state of the last load. After
 * ClearCacheData the daily reward and the mails are asked for again.
 */
#include "data/data_controller.h"

#include "core/constants_data.h"
#include "data/server_records.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"

namespace qm {
namespace {

constexpr char kHasOpenedKey[] = "FIRSTTIMEOPENING";
/// The flag of the mailbox's badge, which the mails of one login raise.
constexpr char kMailBadgeKey[] = "mailBoxItemTab";

/// Once for each version, on the first start with it that finds the player logged in; never on the very first start.
void ReportNewVersion() {
  Preferences& preferences = Platform().preferences;
  if (preferences.GetInt(kHasOpenedKey) == 0) return preferences.SetInt(kHasOpenedKey, 1);

  const std::string& version = Platform().device.VersionName();
  // Without a token the version is not stored, so the next start tries again.
  if (version == preferences.GetString(ConstantsData::VERSION_APP) || Api().GetToken().empty()) return;
  // Stored before the request goes out, whose answer is not awaited, so a failed report is not
  // repeated.
  preferences.SetString(ConstantsData::VERSION_APP, version);
  Api().GetDataFromServer(Subdirectory::UpdateVersion / version);
}

}  // namespace

QM_COMPONENT(DataController);

// A later copy finds another instance in place, so it neither survives scene loads nor reports a
// version.
void DataController::OnCreate() {
  if (!IsRegistered()) Register();
  if (Instance() == this) GetNode().SurviveSceneLoads();
}

void DataController::OnStart() {
  if (Instance() == this) ReportNewVersion();
}

void DataController::OnFocus(bool focused) {
  if (focused) GetTime();
}

Task<> DataController::GetTime() {
  utcNowTime = co_await Api().GetTimeUtcNow();
  // The old count has to end first, or two routines would each add a second and the clock would
  // run at double speed.
  StopAllRoutines();
  StartRoutine(AutoCalculateTime());
}

Routine DataController::AutoCalculateTime() {
  // Ticks are due at fixed moments, so that what each is late by does not add up.
  const double start = Time::Now(Clock::Real);
  for (int ticks = 1;; ++ticks) {
    utcNowTime += std::chrono::seconds(1);
    // With a start at 100.0, the third wait ends at 103.0 even if the second woke at 102.3.
    co_await Until([due = start + ticks] { return Time::Reached(due, Clock::Real); });
  }
}

Task<> DataController::GetTutorialDataTask() {
  if (const auto ids = co_await GetRecord<std::vector<int>>(Subdirectory::GetTutorialData)) tutorialData = {*ids};
}

void DataController::CompleteTutorial(int id) {
  tutorialData.CompleteTutorial(id);
  SaveTutorialToSever(id);
}

void DataController::SaveTutorialToSever(int id) { Api().GetDataFromServer(Subdirectory::SaveTutorial / id); }

void DataController::LogEventCompleteTutorial(std::string_view tutorialName) {
  Platform().analytics.LogEvent("complete_tutorial", {{"source", std::string(tutorialName)}});
}

Task<std::shared_ptr<MissionData>> DataController::GetDefaultMissionData() {
  ReplaceIfPresent(missionData, co_await GetRecord<MissionData>(Subdirectory::GetMission));
  co_return missionData;
}

bool DataController::CanClaimedSubMissionReward() const {
  return std::ranges::any_of(missionData->mission.items, &MissionUseItemData::allowClaim);
}

bool DataController::CanClaimedMainMissionReward() const {
  return std::ranges::any_of(missionData->dailymission.items, &MissionClearLevelData::allowClaim);
}

Task<> DataController::GetLuckyWheelDataAsync() {
  if (const auto answer = co_await GetAnswer<int>(Subdirectory::GetTicketQuantity)) {
    // An answer without data means no tickets, while no answer keeps the old count.
    luckWheelTicket = answer->data ? *answer->data : 0;
  }
  // An empty list from the server leaves this open, so the next call asks again.
  if (!luckWheelRewards->empty()) co_return;
  ReplaceIfPresent(luckWheelRewards, co_await GetRecord<RecordList<TypeValueData>>(Subdirectory::GetLuckyWheelItems));
}

Task<std::shared_ptr<DailyLoginRewardData>> DataController::GetDailyLoginRewardDataAsync() {
  if (!dailyLoginRewardData) {
    ReplaceIfPresent(dailyLoginRewardData, co_await GetRecord<DailyLoginRewardData>(Subdirectory::GetDailyLoginReward));
  }
  co_return dailyLoginRewardData;
}

Task<SharedList<MailData>> DataController::GetAllMailAsync() {
  ReplaceIfPresent(mailsData, co_await GetRecord<RecordList<MailData>>(Subdirectory::GetAllMail));
  co_return mailsData;
}

Task<> DataController::CheckMail() {
  // Raised before the wait, so a check made during the load does not send a second request.
  // ClearCacheData lowers it.
  if (!std::exchange(hasGetMail, true)) co_await GetAllMailAsync();
  // True for an empty list, so having no mail emits nothing.
  if (!std::ranges::all_of(*mailsData, &MailData::read)) onUnreadMail.Emit();
}

void DataController::ReadMail(std::string_view id) {
  // AllWhere gives a new list of the same shared records, so the marks reach the cache.
  for (const auto& mail : AllWhere(*mailsData, Is(&MailData::id, id))) mail->read = mail->claimed = true;
}

void DataController::SaveFarmSpinResponseData(std::shared_ptr<FarmSpinResponseData> responseData) {
  ReplaceIfPresent(lastFarmSpinResponse, std::move(responseData));
}

void DataController::ClearCacheData() {
  dailyLoginRewardData = nullptr;
  // Empty rather than null, since CheckMail and ReadMail dereference it.
  mailsData = MakeList<MailData>();
  hasGetMail = false;
  Platform().preferences.SetInt(kMailBadgeKey, 0);
  isPvP = false;
}

}  // namespace qm
