/*
 * Shows one chapter's island and turns its taps into a selection. OnStart fills the texts and the
 * lock from the player's progress, while the carousel's layout sets the pose. SetupContext must
 * run before the first tap, since the tap reads the selected index from the context and calls back
 * through it.
 */
#include "menu/levels/island_element.h"

#include "core/constants_data.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/levels/level_tab.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(IslandElement);

void IslandElement::Describe(Schema<IslandElement>& schema) {
  using Self = IslandElement;
  schema.Field("animator", &Self::animator).Field("chapterID", &Self::chapterID);
  schema.Field("highlightGo", &Self::highlightGo).Field("lockGo", &Self::lockGo).Field("elementImg", &Self::elementImg);
  schema.Field("levelTxt", &Self::levelTxt).Field("nameTxt", &Self::nameTxt).Field("chapterTitle", &Self::chapterTitle);
  schema.Handler("OnTap", &Self::OnTap);
}

void IslandElement::OnStart() {
  using ConstantsData::STR_TABLE_COMMON;
  if (!IsPlayable()) return LockChapter();

  nameTxt->SetText(Levels().GetChapterName(chapterID));
  chapterTitle->SetText(fmt::format("{} {}", Localize(STR_TABLE_COMMON, "common_chapter"), chapterID));
  lockGo->SetActive(!IsUnlock());
  if (!IsUnlock()) return LockChapter();

  const int levelCount = Levels().GetMaxLevelNum(chapterID);
  // The frontier chapter shows the next level, the earlier ones their full count. With nextChapter
  // 3, nextLevel 7 and 20 levels in each, island 3 reads 7/20 and island 2 reads 20/20.
  const int reached = chapterID == User().nextChapter ? User().nextLevel : levelCount;
  levelTxt->SetText(fmt::format("{}: {}/{}", Localize(STR_TABLE_COMMON, "common_stage"), reached, levelCount));
}

bool IslandElement::IsPlayable() const { return chapterID <= LevelTab::MAX_CHAPTER; }

bool IslandElement::IsUnlock() const { return User().nextChapter >= chapterID; }

void IslandElement::UpdatePosition(float position) {
  // Kept so that OnEnable can take up the same pose again.
  currentPosition = position;
  animator->Hold("scroll", position);
}

void IslandElement::LockChapter() const {
  if (elementImg) elementImg->SetGrey(true);
  if (levelTxt) levelTxt->SetActive(false);
}

void IslandElement::OnTap() {
  if (!IsPlayable()) return;
  // This must come before the callback, which makes this island the selected one. As it is, a tap
  // on another island centres it and the next tap opens it; in the other order one tap would do
  // both.
  OnClick();
  context->OnCellClicked(index);
}

void IslandElement::OnClick() const {
  if (context->SelectedIndex == index && IsUnlock()) Menu().OnSelectChapter(chapterID, true);
}

}  // namespace qm
