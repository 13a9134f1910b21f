#pragma once

#include "menu/home/story_mode.h"
#include "ui/guards.h"

namespace qm {

class Skeleton;

/// The home screen's way onto the farm. It opens from chapter 1, level 37, refuses while the server has the farm in
/// maintenance, and takes a first visit into the farm's tutorial, while it asks the server to begin it.
class FarmModeBtnController : public Component, public FarmEntrance {
 public:
  static void Describe(Schema<FarmModeBtnController>& schema);

  static constexpr int UNLOCK_FARM_CHAPTER = 1;
  static constexpr int UNLOCK_FARM_LEVEL = 37;
  static constexpr int kFarmTutorial = 200;

  /// Whether a player who is next to play that level may visit the farm.
  static bool IsOpenAt(int nextChapter, int nextLevel);

  void SetUnlock(bool flag);
  void OnClickFarmModeBtn() override;
  Task<> OnStartFarmTutorial();

 private:
  void OnStart() override;

  Ref<Node> lockIcon, farmIcon;
  bool hasUnlock = false;
  TapGuard pressTime;
};

/// The way out of a farm scene: back to the farm, or to the menu. An optional cloud closes over the scene first.
class FarmBackBtnController : public Component {
 public:
  static void Describe(Schema<FarmBackBtnController>& schema);

  Task<> OnClickBackToFarm();
  Task<> OnClickBackToMenu();

 private:
  /// Plays the cloud, if there is one, and gives false for a tap that comes too soon.
  Task<bool> CloseCloud();

  Ref<Skeleton> cloudSkeleton;
  TapGuard pressTime;
};

}  // namespace qm
