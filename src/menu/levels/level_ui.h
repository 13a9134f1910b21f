#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "menu/levels/level_rules.h"
#include "ui/guards.h"

namespace qm {

class Image;
class Text;
struct LevelRewardData;

/// One level's cell on a map, with the chest that some levels carry.
class LevelUI : public Component {
 public:
  static void Describe(Schema<LevelUI>& schema);

  /// Draws the cell. The chest of the level that was just won opens by itself half a second later.
  Task<> Init(int chapter, int level, LevelStanding standing);
  void InitChest();
  void DisableReward() const { ShowChest(false); }
  bool CanClaim() const;

  void OnClickClaimReward();
  /// Hides the chest and opens the reward box. The chest comes back if the claim fails.
  void OnClaimReward();
  /// Moves on to the next chapter's map if this is the level that ends a chapter.
  void OnUnlockNextChapter() const;
  /// Opens the level's details, unless it is locked.
  void Play();

 private:
  enum Look { kLocked, kCurrent, kOpen, kMission };

  static Look LookOf(const LevelStanding& standing);
  void ShowChest(bool shown) const { lockChest->Parent()->SetActive(shown); }

  Ref<Image> stateImg;
  Ref<Text> lvText;
  /// By `Look`.
  std::vector<Picture> stateSp;
  Ref<Node> lockChest, unlockChest;
  Template pveRewardBox;

  int chapterId = 0;
  int levelId = 0;
  bool hasUnlock = false;
  std::shared_ptr<LevelRewardData> levelReward;
  TapGuard tapGuard;
};

}  // namespace qm
