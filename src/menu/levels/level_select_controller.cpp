/*
 * Fills one chapter's map and brings a level into view. InitAllLevel loads the chapter if its
 * levels are not held, fills the cells, and marks and scrolls to a level. After a short wait it
 * announces the focused level on the message bus and lets Prompt pick one follow-up. FillCells
 * reads chapterData and missionLevels, so both must be set before it runs.
 */
#include "menu/levels/level_select_controller.h"

#include <algorithm>

#include "core/constants_data.h"
#include "core/message_manager.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "menu/levels/level_ui.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

constexpr int kFocusMilliseconds = 420;
constexpr int kSaveDataLevel = 8;
constexpr int kRevivalTutorial = 107;
constexpr int kOrbTutorial = 112;
/// The map at this level belongs to another tutorial.
constexpr int kLevelWithoutRevivalPrompt = 16;

/// Raises the first of the menu's prompts that is due.
void Prompt(int level) {
  using ConstantsData::HAS_SHOW_SAVE_DATA;
  Preferences& preferences = Platform().preferences;
  if (User().nextLevel == kSaveDataLevel && preferences.GetInt(HAS_SHOW_SAVE_DATA) == 0 && User().email.empty()) {
    // The flag is stored as the panel is raised, so later visits at this level fall through to the
    // other prompts.
    preferences.SetInt(HAS_SHOW_SAVE_DATA, 1);
    Menu().ShowSaveDataPanel();
  } else if (Levels().HasPlantDied() && !Data().HasCompleteTutorial(kRevivalTutorial) &&
             level != kLevelWithoutRevivalPrompt) {
    Bus().SendMessage(ObserverMessageType::OnPlantDiedInMenu);
  } else if (Levels().isClaimOrbBoxInPVE && !Data().HasCompleteTutorial(kOrbTutorial)) {
    Bus().SendMessage(ObserverMessageType::Equip_Orb_Tutorial);
  } else {
    Menu().CanShowRemoveAds();
  }
}

}  // namespace

QM_COMPONENT(LevelSelectController);

void LevelSelectController::Describe(Schema<LevelSelectController>& schema) {
  using Self = LevelSelectController;
  schema.Field("levelBtn", &Self::levelBtn).Field("content", &Self::content);
  schema.Field("battleIcon", &Self::battleIcon).Field("focusFx", &Self::focusFx);
}

Task<> LevelSelectController::InitAllLevel(int chapter, int level) {
  Levels().currentChapter = chapter;
  if (Levels().GetAllLevel(chapter).empty()) co_await ReloadChapterData();
  chapterData = Levels().GetChapter(chapter);
  // The chapter can still be missing after the reload. An empty one must stop here too, since a
  // level count of 0 would put the upper bound of the clamp below its lower one.
  if (!chapterData || chapterData->levels.empty()) co_return;

  missionLevels = Data().missionData->dailymission.GetPvEMissionLevels(chapter);
  FillCells(chapter);

  const int levelCount = std::min(static_cast<int>(chapterData->levels.size()), CellCount());
  // Level 0 stands for the player's next level. The clamp keeps the index into levelBtn valid: a
  // next level of 12 on a map with 10 levels focuses level 10.
  const int focused = std::clamp(level != 0 ? level : User().nextLevel, 1, levelCount);
  const Ref<LevelUI> cell = levelBtn.at(focused - 1);
  // FillCells may already have put the marker on the current level. There is one marker for the
  // whole map, so a level asked for by number takes it over.
  if (level != 0) MarkCell(*cell);
  ScrollMap(level == 0 && chapter < User().nextChapter ? levelCount : focused);

  co_await Delay(kFocusMilliseconds);
  Bus().SendMessage(ObserverMessageType::OnFocusLevel, {chapter, focused, cell->Position()});
  Prompt(level);
}

Task<> LevelSelectController::ReloadChapterData() {
  // The veil lives as long as this coroutine's frame, so it stays up for the whole wait.
  const LoadingVeil veil;
  co_await Levels().GetMaps();
}

void LevelSelectController::FillCells(int chapter) {
  const int levelCount = static_cast<int>(chapterData->levels.size());
  const auto lastPassed = Levels().lastPassedLevelData;
  for (int i = 0; i < CellCount(); ++i) {
    LevelUI& cell = *levelBtn[i];
    cell.SetActive(i < levelCount);
    // Spare cells are only hidden. Going on with them would read past the end of the chapter's
    // levels.
    if (i >= levelCount) continue;

    const int level = chapterData->levels[i]->level;
    LevelStanding standing = StandingOf(User(), chapter, level, levelCount);
    standing.isLastPassedLevel = lastPassed && lastPassed->chapter == chapter && lastPassed->level == level;
    standing.hasPerformMission = standing.hasUnlock && HasPerformMission(level);
    if (standing.isCurrentLevel) MarkCell(cell);
    // Not awaited, so a cell that waits to open its chest does not hold up the cells after it.
    cell.Init(chapter, level, standing);
  }
}

bool LevelSelectController::HasPerformMission(int level) const {
  return std::ranges::find(missionLevels, level) != missionLevels.end();
}

void LevelSelectController::MarkCell(const LevelUI& cell) const {
  battleIcon->SetPosition(cell.Position());
  focusFx->SetPosition(Vec2(cell.Position()));
  battleIcon->SetActive(true);
  focusFx->SetActive(true);
}

void LevelSelectController::ScrollMap(int level) const {
  // Only x follows the level; y keeps whatever the content already has.
  content->SetAnchoredPosition({MapScrollX(level, CellCount()), content->AnchoredPosition().y});
}

}  // namespace qm
