#pragma once

#include <string_view>

#include "core/singleton.h"
#include "data/records/items/rewards.h"
#include "data/records/modes/farm_spin_data.h"
#include "data/records/player/tutorial_data.h"
#include "data/records/recurring/daily_login_reward_data.h"
#include "data/records/recurring/event_data.h"
#include "data/records/recurring/mail_data.h"
#include "data/records/recurring/mission_data.h"
#include "data/shared_list.h"

namespace qm {

enum class FarmSpinning { Still, ByHand, Automatic };

/// What belongs to no single screen: the server's clock, the tutorial progress, what the menu's buttons show and what
/// one scene leaves for the next. The first one created lives for the whole run. A load that fails leaves its cache as
/// it was, and gives that.
class DataController : public Singleton<DataController> {
 public:
  /// The server's clock, in whole steps of a second. It lies far in the past until the first `GetTime`.
  DateTime UTCNowTime() const { return utcNowTime; }
  /// Sets the clock: by the server or, failing that, by the device. Runs again whenever the focus returns.
  Task<> GetTime();

  Task<> GetTutorialDataTask();
  bool HasCompleteTutorial(int id) const { return tutorialData.HasCompleteTutorial(id); }
  /// Holds on this device at once, whether or not the server gets to hear of it.
  void CompleteTutorial(int id);
  static void SaveTutorialToSever(int id);
  static void LogEventCompleteTutorial(std::string_view tutorialName);

  Task<std::shared_ptr<MissionData>> GetDefaultMissionData();
  bool CanClaimedSubMissionReward() const;
  bool CanClaimedMainMissionReward() const;

  /// The tickets each time, and the prizes until there are some.
  Task<> GetLuckyWheelDataAsync();
  const SharedList<TypeValueData>& GetLuckeyWheelRewards() const { return luckWheelRewards; }
  int GetLuckyWheelTicket() const { return luckWheelTicket; }
  void SpentLuckeyWheelTicket(int quantity) { luckWheelTicket -= quantity; }
  void AddLuckeyWheelTicket(int quantity) { luckWheelTicket += quantity; }

  /// Asks once for each login. Null while no answer has come.
  Task<std::shared_ptr<DailyLoginRewardData>> GetDailyLoginRewardDataAsync();

  Task<SharedList<MailData>> GetAllMailAsync();
  /// Emits `onUnreadMail` if there is any. Only the first check of a run asks the server.
  Task<> CheckMail();
  void ReadMail(std::string_view id);
  Signal<> onUnreadMail;

  // What the farm hands to the raid scenes.
  void SaveFarmSpinResponseData(std::shared_ptr<FarmSpinResponseData> responseData);
  void SetFarmSpinTut() { lastFarmSpinResponse->isTut = true; }
  const std::shared_ptr<FarmSpinResponseData>& GetFarmSpinData() const { return lastFarmSpinResponse; }
  void SetSelectedNeighbor(std::shared_ptr<FarmSpinUserData> neighbor) { selectedNeighbor = std::move(neighbor); }
  const std::shared_ptr<FarmSpinUserData>& GetSelectedNeighbor() const { return selectedNeighbor; }

  /// Forgets what belongs to one login.
  void ClearCacheData();

  // Never null; the start data and the load after a battle replace them.
  std::shared_ptr<MissionData> missionData = std::make_shared<MissionData>();
  std::shared_ptr<SpecialMonsterAndBossdropEventData> pveEventData =
      std::make_shared<SpecialMonsterAndBossdropEventData>();

  /// The mode last entered from the menu was the arena.
  bool isPvP = false;
  /// This run has been reported as a day of play.
  bool hasTrackingDAU = false;
  FarmSpinning farmSpinningStatus = FarmSpinning::Still;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool focused) override;
  Routine AutoCalculateTime();

  DateTime utcNowTime = kEarliestDateTime;
  TutorialData tutorialData;
  SharedList<TypeValueData> luckWheelRewards = MakeList<TypeValueData>();
  int luckWheelTicket = 0;
  std::shared_ptr<DailyLoginRewardData> dailyLoginRewardData;
  SharedList<MailData> mailsData = MakeList<MailData>();
  bool hasGetMail = false;
  std::shared_ptr<FarmSpinResponseData> lastFarmSpinResponse = std::make_shared<FarmSpinResponseData>();
  std::shared_ptr<FarmSpinUserData> selectedNeighbor = std::make_shared<FarmSpinUserData>();
};

inline DataController& Data() { return *DataController::Instance(); }

/// What every timer that must agree with the server counts against.
inline DateTime ServerNow() { return Data().UTCNowTime(); }

}  // namespace qm
