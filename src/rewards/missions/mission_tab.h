#pragma once

#include "data/records/recurring/mission_data.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class Mask;
class OptimizedScrollRect;
class StateMachine;
class Text;

/// The list of main missions, with the season's summary above it.
class MissionByLevelController : public Component {
 public:
  static void Describe(Schema<MissionByLevelController>& schema);

  void InitData(const DailyMissionData& missions);

 private:
  void OnDestroy() override;

  Ref<OptimizedScrollRect> scrollRect;
  Template missionElement;
  Ref<Text> progressTxt, poolTxt;
  Ref<Mask> progressMask;
  /// What hides with an empty list.
  Ref<Node> listContainer, poolContainer;
  RecordList<MissionClearLevelData> dailyMissionData;
};

/// The list of sub-missions.
class MissionByItemController : public Component {
 public:
  static void Describe(Schema<MissionByItemController>& schema);

  void InitData(const DailyMissionUseItemData& missions);

 private:
  void OnDestroy() override;

  Ref<OptimizedScrollRect> scrollRect;
  Template missionElement;
  RecordList<MissionUseItemData> missionData;
  bool bound = false;
};

/// The mission panel, made under the overlay canvas at each tap on the menu's button and destroyed when closed. It
/// loads the missions whenever it is enabled, and shows `DataController`'s record, which its claims change in place.
class MissionTab : public Popup {
 public:
  static void Describe(Schema<MissionTab>& schema);

  void OnClickMissionByLevel();
  void OnClickMissionByItem();
  void OnClickGuide();

 private:
  void OnEnable() override;
  Task<> Open();
  Routine CountDown(DateTime end);

  Ref<Text> endTimeTxt;
  Ref<Node> loadingGo;
  Template guidePanel;
  Ref<StateMachine> labelTab;
  Ref<MissionByItemController> missionByItemTab;
  Ref<MissionByLevelController> missionByLevelTab;
  std::shared_ptr<MissionData> missionData;
};

/// The menu's way into the missions.
class MissionBtnController : public Component {
 public:
  static void Describe(Schema<MissionBtnController>& schema);

  void OnClickMissionBtn();

 private:
  Template MissionPanel;
};

}  // namespace qm
