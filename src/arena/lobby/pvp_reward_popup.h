#pragma once

#include "data/records/modes/pvp_arena_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class Animator;
class Button;
class Image;
class OptimizedScrollRect;
class Text;

/// A row of the season's reward tiers: the tier, how many share it, its share of the pool and each player's.
class RewardPoolElement : public Component {
 public:
  static void Describe(Schema<RewardPoolElement>& schema);

  void InitData(const RewardPvp& tier, int index);

 private:
  Ref<Image> indexImg;
  /// The medals of the first three rows.
  std::vector<Picture> indexSprites;
  Ref<Text> rankTitleTxt, numberTxt, poolTxt, perTxt;
};

/// The list of the season's reward tiers.
class RewardPoolPopup : public Component {
 public:
  static void Describe(Schema<RewardPoolPopup>& schema);

  void InitData(RecordList<RewardPvp> tiers);

 private:
  Ref<OptimizedScrollRect> scrollRect;
  Template poolElement;
  RecordList<RewardPvp> rewards;
};

/// The season's rewards, on two pages: the tiers and what the season pays.
class PvpRewardPopup : public Popup {
 public:
  static void Describe(Schema<PvpRewardPopup>& schema);

  void InitData(RecordList<RewardPvp> tiers);
  void OnClickLeftPopup();
  void OnClickRightPopup();
  void OnClickClosePopup() { OnClickClose(); }

 private:
  Ref<Animator> animator;
  Ref<Button> scrollLeftBtn, scrollRightBtn;
  Ref<RewardPoolPopup> rewardPool;
};

}  // namespace qm
