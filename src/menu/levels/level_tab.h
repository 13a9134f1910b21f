#pragma once

#include "menu/levels/battle_starter.h"
#include "menu/shell/menu_screens.h"

namespace qm {

class LevelDetailsPanelController;
class LobbyController;

/// The menu screen of one chapter: its map, and over that the level details and the lineup editor.
class LevelTab : public LevelScreen {
 public:
  static void Describe(Schema<LevelTab>& schema);

  /// Later chapters are shown as this one.
  static constexpr int MAX_CHAPTER = 4;

  void InitMap(int chapterId, int levelId) override { ShowMap(chapterId, levelId); }
  /// Makes a map only if there is none; one that exists is shown as it is.
  void Init(int chapterId, int levelId);
  void ShowLevelDetail(int chapterId, int levelId) override;

  /// Starts the level after the one last started or, before any, the one that the map was opened at.
  void OnClickQuickPlay();
  /// Tab 1 is the plants and any other the items. The details come back when the editor closes.
  void OnEditTeam(int tabIndex);
  /// Only hides the details and the editor.
  void OnEditTeam(Action onChangeStrategicCallback) override;
  void OnCompleteLevelUpTutorial();
  void OnClickIsland();

 private:
  void OnEnable() override;
  Task<> ShowMap(int chapterId, int levelId);
  void ReplaceMap(int chapterId, int levelId);
  void HidePanels() const;
  BattleAttempt ChooseQuickLevel();

  Ref<Node> islandGo, doubleRewardPanel;
  /// By chapter.
  std::vector<Template> levelMaps;
  Ref<LevelDetailsPanelController> levelDetailsPanel;
  Ref<LobbyController> lobbyController;
  Ref<BattleStarter> starter;

  int chapter = -1;
  /// The level that the map was last opened at; 0 for none.
  int level = 0;
  Ref<Node> currentMap;
};

}  // namespace qm
