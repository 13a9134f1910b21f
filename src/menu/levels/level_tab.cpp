/*
 * Swaps chapter maps and moves between the map, the level details and the lineup editor. ShowMap
 * hides the panels, then either keeps the present map or fetches the chapter's rewards and builds
 * a new one. ReplaceMap keeps a single map alive by destroying the old one before it makes the
 * next. Quick play builds its attempt from the chapter and level that were left by the last
 * opening, or from the level just played.
 */
#include "menu/levels/level_tab.h"

#include <algorithm>

#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "menu/levels/level_details_panel_controller.h"
#include "menu/levels/level_select_controller.h"
#include "menu/lineup/lobby_controller.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

/// The details and the lineup editor, which cover the island button.
constexpr int kPanelsOnTop = 2;

// Chapter 0 becomes 1 and chapter 6 becomes 4, which keeps the index into levelMaps within the
// chapters that have a map.
int MapChapter(int chapter) { return std::clamp(chapter, 1, LevelTab::MAX_CHAPTER); }

}  // namespace

QM_COMPONENT(LevelTab);

void LevelTab::Describe(Schema<LevelTab>& schema) {
  schema.Field("islandGo", &LevelTab::islandGo).Field("levelMaps", &LevelTab::levelMaps);
  schema.Field("levelDetailsPanel", &LevelTab::levelDetailsPanel).Field("lobbyController", &LevelTab::lobbyController);
  schema.Field("starter", &LevelTab::starter).Field("doubleRewardPanel", &LevelTab::doubleRewardPanel);
  schema.Handler("OnClickQuickPlay", &LevelTab::OnClickQuickPlay).Handler("OnClickIsland", &LevelTab::OnClickIsland);
  schema.Handler("OnEditTeam", static_cast<void (LevelTab::*)(int)>(&LevelTab::OnEditTeam));
}

void LevelTab::OnEnable() {
  Menu().HideLeftMenu();
  // Back from another screen, whose title is still up. The arena sets its own.
  if (currentMap && !Data().isPvP) Menu().SetNameTab(Levels().GetChapterName(chapter));
}

Task<> LevelTab::ShowMap(int chapterId, int levelId) {
  const LoadingVeil veil;
  level = levelId;
  // Before the wait: details that are opened during it, as a new player's are, must stay.
  HidePanels();
  // The chapter starts at -1, so the first call for a real chapter takes the other branch and
  // builds a map.
  if (chapterId == chapter) {
    Init(chapterId, levelId);
  } else {
    chapter = MapChapter(chapterId);
    // The rewards have to be there before the map is built, because each cell looks up its own
    // reward while it is being filled.
    co_await Levels().GetLevelRewardAsynce(chapter);
    // The tab can be destroyed during the wait, and everything below uses its members.
    if (IsDestroyed()) co_return;
    ReplaceMap(chapter, levelId);
    Menu().SetNameTab(Levels().GetChapterName(chapter));
  }
  // With 6 siblings the button goes to index 3, which leaves the last two above it. This also
  // overrides the last place that Init gives it.
  islandGo->SetSiblingIndex(islandGo->Parent()->ChildCount() - 1 - kPanelsOnTop);
}

void LevelTab::Init(int chapterId, int levelId) {
  Menu().SetNameTab(Levels().GetChapterName(chapterId));
  if (currentMap) {
    currentMap->SetActive(true);
  } else {
    chapter = chapterId;
    ReplaceMap(MapChapter(chapterId), levelId);
  }
  islandGo->SetAsLastSibling();
}

void LevelTab::ReplaceMap(int chapterId, int levelId) {
  if (currentMap) currentMap->Destroy();
  // Chapters count from 1 and the templates from 0, so chapter 1 uses the template at index 0.
  currentMap = levelMaps.at(chapterId - 1).Instantiate(islandGo->Parent());
  currentMap->SetAsFirstSibling();
  // Not awaited: the map goes on with its loading and its focus delay after this returns.
  currentMap->Get<LevelSelectController>()->InitAllLevel(chapterId, levelId);
}

void LevelTab::HidePanels() const {
  doubleRewardPanel->SetActive(false);
  levelDetailsPanel->SetActive(false);
  lobbyController->SetActive(false);
}

void LevelTab::ShowLevelDetail(int chapterId, int levelId) {
  Bus().SendMessage(ObserverMessageType::OnSelectLevel, {chapterId, levelId});
  lobbyController->SetActive(false);
  levelDetailsPanel->InitPanel(chapterId, levelId);
}

void LevelTab::OnClickQuickPlay() {
  // The tap is checked first because choosing a level can change the stored one.
  if (starter->AcceptTap()) starter->Play(ChooseQuickLevel());
}

BattleAttempt LevelTab::ChooseQuickLevel() {
  const int lastLevel = Levels().GetMaxLevelNum(chapter);
  BattleAttempt attempt{.chapter = chapter, .teamPower = LineupPower()};
  // After a battle the power is checked against the level just played, not the one to come.
  auto quickLevelData = Levels().CurrentLevelData();
  if (quickLevelData) {
    // After level 9 of 10 this gives 10, and after level 10 it stays at 10.
    attempt.level = std::clamp(quickLevelData->level + 1, 1, lastLevel);
  } else {
    // Without a level to start from, a finished chapter offers its last level and any other the
    // player's next one. The choice is stored, so later calls keep to it until a map is opened
    // again.
    if (level == 0) level = chapter < User().nextChapter ? lastLevel : User().nextLevel;
    attempt.level = level;
    quickLevelData = Levels().GetLevelData(chapter, level);
  }
  // A level without data still gives an attempt, whose enemy power then keeps its default.
  if (quickLevelData) attempt.enemyPower = quickLevelData->powerLevel;
  return attempt;
}

void LevelTab::OnEditTeam(int tabIndex) {
  levelDetailsPanel->OnClickClose();
  // The callback holds the details panel itself and not this tab. It shows the panel first and
  // then redraws the lineup, which the editor may have changed.
  lobbyController->InitLobby(tabIndex, [details = levelDetailsPanel] {
    details->Reopen();
    details->UpdateStrategic();
  });
}

void LevelTab::OnEditTeam(Action /*onChangeStrategicCallback*/) { HidePanels(); }

void LevelTab::OnCompleteLevelUpTutorial() { levelDetailsPanel->Reopen(); }

void LevelTab::OnClickIsland() { Menu().OnSelectChaper(); }

}  // namespace qm
