#pragma once

#include "battle/battle_links.h"
#include "menu/results/result_panel.h"

namespace qm {

class Animator;
class OrbCardIngame;
class Text;
class VideoAdsBtnController;
struct TypeAmountData;

/// Celebrates a won lane battle, shows what it brought, and offers to double the gold for a video. It books nothing:
/// the menu reloads what the server has credited.
class WinPanelController : public ResultPanel, public BattleWinPanel {
 public:
  static void Describe(Schema<WinPanelController>& schema);

  WinPanelController() : ResultPanel(AdsFullPosition::winpopup) {}

  /// Without `rewardData` the sequence runs, and shows no rewards.
  void SetupData(std::vector<Ref<PlantController>> plants, std::shared_ptr<EndPvERewardData> rewardData) override;

 private:
  Routine Celebrate(std::vector<Ref<PlantController>> plants, std::shared_ptr<EndPvERewardData> rewardData);
  void ShowReward(const EndPvERewardData& rewardData);
  void ShowSpecialReward(const TypeAmountData& entry);

  void OnClickX2Gold();
  void IncreaseGold();
  void UpdateGoldText(int gold);

  Ref<Node> panel, rewardLayer, goldRow, tapPanel;
  Ref<Skeleton> winTitleAnimation;
  Ref<Animator> rewardPanelAnimator;
  Ref<Text> goldQuantity, x2GoldTxt;
  Ref<OrbCardIngame> orbCard;
  Template rewardItemCard, rewardFx;
  Ref<VideoAdsBtnController> x2GoldBtn;
};

}  // namespace qm
