/*
 * Runs the home screen. Enabling it sets the caption and the arena's lock from the player's
 * progress, its start sets off Announce for the badges and the analytics, and the button handlers
 * pass the taps on to the menu. The campaign and arena taps also set Data().isPvP, by which the
 * level details show or hide their battle button.
 */
#include "menu/home/story_mode.h"

#include "alerts/announcement_system_manager.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "menu/home/arena_btn_controller.h"
#include "menu/home/home_analytics.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

constexpr int kAnnounceMilliseconds = 100;

void RaiseBadge(ItemTabAnnounceType item) { Badges().SendAnnouncement({TabAnnouncementType::BattleTab, {item}}); }

}  // namespace

QM_COMPONENT(StoryMode);

void StoryMode::Describe(Schema<StoryMode>& schema) {
  schema.Field("unlockPvpChapter", &StoryMode::unlockPvpChapter).Field("unlockPvpLevel", &StoryMode::unlockPvpLevel);
  schema.Field("arenaBtn", &StoryMode::arenaBtn).Field("pveInforTxt", &StoryMode::pveInforTxt);
  schema.Field("farmBtn", &StoryMode::farmBtn);
  schema.Field("eventInforPanel", &StoryMode::eventInforPanel);
  schema.Handler("OnClickPvE", &StoryMode::OnClickPvE).Handler("OnClickFarmPanel", &StoryMode::OnClickFarmPanel);
  // Two handler names lead to the same method, which shows the coming-soon notice.
  schema.Handler("ShowEventInfor", &StoryMode::ShowEventInfor)
      .Handler("OnClickComingSoon", &StoryMode::OnClickFarmPanel);
}

void StoryMode::OnEnable() {
  Menu().EnableProfile();
  ShowCaption();
  const UserData& user = User();
  // With the defaults of 1 and 25, a player at chapter 1 level 25 is still locked out; level 26 or
  // chapter 2 opens the arena.
  arenaBtn->SetUnlock(unlockPvpChapter < user.nextChapter || unlockPvpLevel < user.nextLevel);
}

void StoryMode::ShowCaption() {
  const int chapter = User().nextChapter;
  pveInforTxt->SetText(
      fmt::format("{} {}: {}", Localize("Common", "common_chapter"), chapter, Levels().GetChapterName(chapter)));
}

Task<> StoryMode::Announce() {
  co_await Delay(kAnnounceMilliseconds);
  if (Data().CanClaimedMainMissionReward()) RaiseBadge(ItemTabAnnounceType::MainMissionItemTab);
  if (Data().CanClaimedSubMissionReward()) RaiseBadge(ItemTabAnnounceType::SubMissionItemTab);

  const UserData& user = User();
  SetChapterProperty(user.nextChapter);
  SetRetentionProperty(Time::UtcNow());
  // A tester fails the first test, so the flag isn't used up for them. For others it is raised
  // before the report, and later calls send nothing while it stays raised.
  if (!user.IsTester() && !std::exchange(Data().hasTrackingDAU, true)) TrackingDAU(user);
}

void StoryMode::OnClickPvE() {
  const int chosen = Levels().currentChapter;
  // A current chapter of 0 stands for no choice yet, and the frontier chapter is taken.
  Menu().OnSelectChapter(chosen != 0 ? chosen : User().nextChapter, false);
  Data().isPvP = false;
}

void StoryMode::OnClickPvP() {
  Menu().OnClickPvp();
  // Without an arena isPvP keeps its value.
  if (Menu().HasArena()) Data().isPvP = true;
}

void StoryMode::OnClickLockPvpPanel() { Ui().ShowTooltip(Localize("Menu", "menu_unlock_pvp")); }
void StoryMode::OnClickFarmMode() {
  if (IsOffered(farmBtn)) farmBtn->OnClickFarmModeBtn();
}
void StoryMode::OnClickFarmPanel() { ShowComingSoon(); }
void StoryMode::ShowEventInfor() { Menu().ShowPopup(eventInforPanel); }

}  // namespace qm
