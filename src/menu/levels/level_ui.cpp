/*
 * Draws one level's cell and takes its chest from a tap, or from the automatic claim, to the
 * reward box. Init stores the ids and the reward that the later taps rely on, so it has to run
 * first. The box gets two callbacks: one moves on to the next chapter, the other redraws the
 * chest.
 */
#include "menu/levels/level_ui.h"

#include "core/audio_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/levels/pve_reward_box_controller.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

constexpr int kAutoClaimMilliseconds = 500;

}  // namespace

QM_COMPONENT(LevelUI);

void LevelUI::Describe(Schema<LevelUI>& schema) {
  schema.Field("stateImg", &LevelUI::stateImg).Field("lvText", &LevelUI::lvText).Field("stateSp", &LevelUI::stateSp);
  schema.Field("lockChest", &LevelUI::lockChest).Field("unlockChest", &LevelUI::unlockChest);
  schema.Field("pveRewardBox", &LevelUI::pveRewardBox);
  schema.Handler("Play", &LevelUI::Play).Handler("OnClickClaimReward", &LevelUI::OnClickClaimReward);
}

Task<> LevelUI::Init(int chapter, int level, LevelStanding standing) {
  chapterId = chapter;
  levelId = level;
  hasUnlock = standing.hasUnlock;
  levelReward = Levels().GetLevelReward(chapter, level);

  InitChest();
  // The pictures must follow the order of Look, with one for each value; a shorter list makes at()
  // throw.
  stateImg->SetPicture(stateSp.at(LookOf(standing)));
  lvText->SetText(level);
  lvText->SetActive(hasUnlock);

  if (!standing.isLastPassedLevel || !CanClaim()) co_return;
  co_await Delay(kAutoClaimMilliseconds);
  // The player may have been quicker.
  if (lockChest->Parent()->ActiveSelf()) OnClaimReward();
}

LevelUI::Look LevelUI::LookOf(const LevelStanding& standing) {
  // The order decides: a locked level looks locked whatever else holds, and a current level with a
  // mission looks current.
  if (!standing.hasUnlock) return kLocked;
  if (standing.isCurrentLevel) return kCurrent;
  return standing.hasPerformMission ? kMission : kOpen;
}

void LevelUI::InitChest() {
  ShowChest(levelReward && !levelReward->received);
  unlockChest->SetActive(CanClaim());
  lockChest->SetActive(!CanClaim());
}

bool LevelUI::CanClaim() const { return levelReward && levelReward->CanClaim(); }

void LevelUI::OnClickClaimReward() {
  // The guard covers taps only; the automatic claim in Init does not pass through it.
  if (tapGuard.Accept()) OnClaimReward();
}

void LevelUI::OnClaimReward() {
  // Hidden before the box is made, since Init checks this after its delay to avoid claiming a
  // chest that was already tapped.
  DisableReward();
  const Ref<LevelUI> cell = this;
  const auto box = pveRewardBox.Instantiate<PveRewardBoxController>(Menu().OverlayCanvas());
  box->InitData(
      chapterId, levelId,
      [cell] {
        // The box lives outside the map, so the cell may be gone by the time it answers.
        if (cell) cell->OnUnlockNextChapter();
      },
      [cell] {
        if (cell) cell->InitChest();
      });
}

void LevelUI::OnUnlockNextChapter() const {
  if (levelId != LevelDataController::MAX_LEVEL) return;
  if (const auto tab = FindFirst<LevelScreen>()) tab->InitMap(User().nextChapter, 0);
}

void LevelUI::Play() {
  if (!hasUnlock) return;
  Audio().PlaySelectLevelAudio();
  Menu().OnShowLevelDetail(chapterId, levelId);
}

}  // namespace qm
