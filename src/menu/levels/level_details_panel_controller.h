#pragma once

#include "engine/animation/state_machine.h"
#include "engine/draw/picture.h"
#include "menu/levels/battle_starter.h"

namespace qm {

class Button;
class Image;
class PlantCardInPlantDetail;
class SelectItemBtnController;
class Text;
class TooltipPopup;
struct LevelData;

/// The last view before a lane battle: a level's enemies and drop box beside the player's lineup, and the play button.
/// It is kept, and only deactivated when it closes.
class LevelDetailsPanelController : public Component {
 public:
  static void Describe(Schema<LevelDetailsPanelController>& schema);

  /// Fills and shows the panel. A level that not even the server knows leaves it as it was.
  Task<> InitPanel(int chapterId, int levelId);
  /// Redraws the lineup, from which it drops, without saving, the plants that are dead and the items that are used up.
  void UpdateStrategic();
  void UpdateTeamPower();
  void SetupBoxLevel();
  void ShowTooltip();

  void OnClickPlay();
  void StartGame() { starter->StartGame(Attempt()); }
  Task<> OnClickClose();
  /// Shows it as it was last filled, also when it is just closing.
  void Reopen();
  /// Shown, and not on its way out.
  bool IsOpen() const { return GetNode().IsActive() && !isClosing; }

 private:
  void OnEnable() override { UpdateTeamPower(); }
  void SetupPlantCard(std::vector<std::string>& heros);
  void SetupItem(std::vector<std::string>& items);
  void ShowEnemies();
  BattleAttempt Attempt() const;

  std::vector<Ref<PlantCardInPlantDetail>> plantCards;
  std::vector<Ref<SelectItemBtnController>> itemCards;
  Template enemyIcon, bossIcon;
  Ref<Node> content;
  Ref<Text> enemyPowerTxt, teamPowerTxt, titleTxt;
  Ref<Image> boxIcon;
  std::vector<Picture> boxIconSprites;
  Ref<TooltipPopup> tooltipPopup;
  Ref<Button> battleBtn;
  Ref<BattleStarter> starter;

  std::vector<Ref<Node>> iconList;
  std::shared_ptr<LevelData> levelData;
  int chapter = 0;
  int teamPower = 0;
  bool isClosing = false;
};

/// A menu screen that shows a level's details on their own, on a panel from the pool.
class LevelDetailController : public State {
 public:
  static void Describe(Schema<LevelDetailController>& schema);

  void InitLevelDetail(int chapter, int level);

 private:
  Template levelDetails;
};

}  // namespace qm
