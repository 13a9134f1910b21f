#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "menu/shell/menu_screens.h"

namespace qm {

class Animator;
class VideoAdsBtnController;

/// The menu's one popup for rewards that the server has granted: it reveals them one by one, may offer to double them
/// for a video, and books them when they are claimed. Its own node stays active while its panel is hidden.
class RewardPanelController : public Component, public RewardPresenter {
 public:
  static void Describe(Schema<RewardPanelController>& schema);

  /// Replaces whatever is shown. The callback runs on the claim, while the panel is still closing.
  void InitData(RecordList<TypeValueData> entries, std::shared_ptr<X2RewardAdsData> offer, Action onClaimed) override;
  /// Acts once for each opening.
  virtual void OnClaim();

 protected:
  Task<> OnClosePanel();

  RecordList<TypeValueData> rewardArr;
  Action callback;
  int multipleNum = 1;
  /// From the opening until the closing begins.
  bool isOpen = false;

 private:
  Routine DelayShowReward();
  Ref<Node> SpawnCell(const TypeValueData& entry) const;
  void RemoveRewardObj();

  void CheckX2Reward();
  void OnClickClaimX2();
  void OnUserEarnX2Reward();

  Ref<Node> panel, rewardLayer;
  Ref<Animator> expandAnim;
  Template itemTemplate, plantRewardTemplate, orbRewardTemplate, crystalRewardTemplate, rewardFx;
  Ref<VideoAdsBtnController> x2RewardBtn;

  std::vector<Ref<Node>> goList;
  std::shared_ptr<X2RewardAdsData> x2RewardAdsData;
  RoutineHandle reveal;
  /// Counts the openings, so that what one of them has left pending never reaches the next.
  int opening = 0;
};

}  // namespace qm
