#pragma once

#include "data/records/recurring/daily_login_reward_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "ui/guards.h"
#include "ui/popup.h"

namespace qm {

class DistributeImage;
class Image;
class OptimizedScrollRect;
class Text;

/// One day of the calendar: its reward, ticked once claimed and marked while it is today's and open.
class DailyLoginRewardItemController : public Component {
 public:
  static void Describe(Schema<DailyLoginRewardItemController>& schema);

  void InitData(std::shared_ptr<LoginRewardItemData> reward, int currentDay, bool allowClaim);
  int GetDate() const { return data ? data->day : 0; }

 private:
  Ref<Image> itemImg, dateImg;
  Ref<DistributeImage> bgImg;
  Picture normalDateSprite, hlDateSprite;
  Ref<Text> quantityTxt, dateTxt;
  Ref<Node> tickGo, highlightGo;
  std::shared_ptr<LoginRewardItemData> data;
};

/// The login calendar, made under the overlay canvas and destroyed when closed. It shows today's reward large, a
/// claim button while it is open and the time to the next UTC day after. The record is `DataController`'s, which a
/// claim changes in place.
class DailyLoginRewardPanelController : public Popup {
 public:
  static void Describe(Schema<DailyLoginRewardPanelController>& schema);

  void InitPanel(std::shared_ptr<DailyLoginRewardData> record);
  void InitData(const std::shared_ptr<DailyLoginRewardData>& record);
  Task<> OnClickClaimReward();

 private:
  void OnDisable() override;
  Routine CountDown();

  Ref<OptimizedScrollRect> scrollRect;
  Template itemTemplate;
  Ref<Image> itemImg;
  Ref<DistributeImage> bgIconImg;
  Ref<Text> quantityTxt, timeTxt;
  Ref<Node> hlRewardBg, loadingPanel, checkinBtn, highlightReward;
  std::shared_ptr<DailyLoginRewardData> dailyLoginRewardData;
  bool hasClickClaim = false;
  TapGuard clickTimeStamp{0.3};
  RoutineHandle countdown;
};

/// The menu's way to the calendar, which opens it by itself while today's reward is open, once the player is past the
/// first levels.
class DailyLoginRewardBtnController : public Component {
 public:
  static void Describe(Schema<DailyLoginRewardBtnController>& schema);

  void OnShowRewardPanel();

 private:
  void OnEnable() override { Check(); }
  Task<> Check();

  std::shared_ptr<DailyLoginRewardData> dailyLoginRewardData;
  Template loginRewardPanel;
};

}  // namespace qm
