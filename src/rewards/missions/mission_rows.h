#pragma once

#include <memory>
#include <vector>

#include "data/records/recurring/mission_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Mask;
class StateMachine;
class Text;

/// One main mission: a range of levels to clear, or another task, which pays lucky-wheel tickets once.
class MissionElement : public Component {
 public:
  static void Describe(Schema<MissionElement>& schema);

  void SetupData(std::shared_ptr<MissionClearLevelData> mission);
  Task<> OnClickClaim();

 private:
  Ref<Text> nameTxt, progressTxt, descriptionTxt, poolTxt;
  /// 0 for a task that is no range of levels, then two for each chapter.
  std::vector<Picture> chapterIconSprites;
  Ref<Image> chapterIconImg;
  Ref<Mask> progressMask;
  Ref<StateMachine> completeState;
  Ref<Node> blurGo;
  std::shared_ptr<MissionClearLevelData> missionData;
  bool isClaiming = false;
};

/// The icon of a sub-mission, by the id that the server gives it.
struct MissionIcon {
  static void Describe(Schema<MissionIcon>& schema);

  Picture icon;
  std::string id;
};

/// One sub-mission, which pays at each of its milestones.
class MissionItemElement : public Component {
 public:
  static void Describe(Schema<MissionItemElement>& schema);

  void SetupData(std::shared_ptr<MissionUseItemData> mission);
  Task<> OnClickClaimReward();

 private:
  void ShowMilestone(int index);

  Ref<Text> nameTxt, progressTxt, descriptionTxt, rewardValueTxt;
  std::vector<MissionIcon> missionIcons;
  Ref<Image> missionIconImg, itemIconImg;
  Ref<Mask> progressMask;
  Ref<StateMachine> completeState;
  std::shared_ptr<MissionUseItemData> missionData;
  bool isClaiming = false;
};

}  // namespace qm
