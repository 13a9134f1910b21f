#pragma once

#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"

namespace qm {

class ArenaBtnController;
class Text;

/// The home screen's way onto the farm, which the farm provides.
class FarmEntrance {
 public:
  virtual void OnClickFarmModeBtn() = 0;

 protected:
  ~FarmEntrance() = default;
};

/// The home screen: the ways into the campaign, the arena and the farm. When it is first shown in a menu scene it
/// raises the mission badges and tells the analytics about the player.
class StoryMode : public State {
 public:
  static void Describe(Schema<StoryMode>& schema);

  void OnClickPvE();
  void OnClickPvP();
  void OnClickLockPvpPanel();
  void OnClickFarmMode();
  void OnClickFarmPanel();
  void ShowEventInfor();

 private:
  void OnEnable() override;
  void OnStart() override { Announce(); }
  Task<> Announce();
  void ShowCaption();

  /// The arena opens once this level has been won.
  int unlockPvpChapter = 1;
  int unlockPvpLevel = 25;
  Ref<ArenaBtnController> arenaBtn;
  Ref<FarmEntrance> farmBtn;
  Ref<Text> pveInforTxt;
  Template eventInforPanel;
};

}  // namespace qm
