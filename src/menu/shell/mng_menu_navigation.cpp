/*
 * Decides which screen opens and what Back returns to. Taps guarded by AcceptTap, and calls that
 * skip the guard, end in ChangeState, usually through Open, which also pushes the screen on
 * stateStack. BackPreviousState pops that stack and falls back to home when it is empty, so a
 * method that changes screen must leave the stack matching what is shown. Several methods wait
 * after the change before they choose a tab within the new screen.
 */
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/text/localization.h"
#include "menu/home/story_mode.h"
#include "menu/shell/left_menu.h"
#include "menu/shell/map_position.h"
#include "menu/shell/mng_menu.h"
#include "menu/shell/top_menu.h"

namespace qm {
namespace {

constexpr int kLandingMilliseconds = 100;
// Longer than the 170 ms entry delay, so the map is active when the first level's detail is
// requested.
constexpr int kFirstDetailMilliseconds = 200;
/// Long enough for the screen to have been activated.
constexpr int kSubTabMilliseconds = 220;
constexpr double kBackGuardSeconds = 0.45;

constexpr MapPosition kFirstLevel{1, 1};
constexpr int kFirstBattleTutorial = 109;

/// Nothing until a level has been started in this run.
std::optional<MapPosition> LastPlayed() {
  // A current level numbered 0 counts as none, so the callers fall back to the player's progress
  // or to home.
  const auto level = Levels().CurrentLevelData();
  if (!level || level->level == 0) return std::nullopt;
  return MapPosition{Levels().currentChapter, level->level};
}

}  // namespace

// Picks the first screen in order of precedence: the arena after a PvP battle, the map after a
// campaign battle, the first level for a player who has yet to finish its tutorial, and home for
// everyone else.
Task<> MngMenu::Land() {
  co_await Delay(kLandingMilliseconds);
  topMenu->SetupTopMenu();

  if (Data().isPvP && HasArena()) {
    // The arena is pushed without being shown, so that Back from the mode screen opened next leads
    // to it.
    PushStateToStack(pvpModeTab);
    OnSelectPvpMode(PvpLevels().currentPvpModeEnum, false);
  } else if (const auto played = LastPlayed(); played && levelTab) {
    OpenMap(LandingPosition(*played, Frontier(), Levels().GetMaxLevelNum(played->chapter)));
  } else if (levelTab && Frontier() == kFirstLevel && !Data().HasCompleteTutorial(kFirstBattleTutorial)) {
    // The level stays 0, which opens the chapter as a whole; the detail of level 1 follows after
    // the delay.
    OpenMap({.chapter = kFirstLevel.chapter});
    co_await Delay(kFirstDetailMilliseconds);
    levelTab->ShowLevelDetail(kFirstLevel.chapter, kFirstLevel.level);
  } else {
    // Starting the guard as if a tap had just been accepted makes it ignore taps while home is
    // still opening.
    tapGuard.Stamp();
    OpenHome();
  }
}

bool MngMenu::AcceptTap(const Ref<State>& screen) {
  // The screen is checked first, so a tap on something that is not offered does not use up the
  // guard's half second.
  if (!IsOffered(screen) || !tapGuard.Accept()) return false;
  enteredSinceTap = nullptr;
  return true;
}

void MngMenu::TakeTapOn(const Node& screen) {
  // A tap at 0 ms opens a screen that is entered at 170 ms. A button on it pressed at 300 ms would
  // be refused, but calling this first replaces the guard with a fresh one. Before the entry, or
  // for another screen, nothing changes.
  if (enteredSinceTap && &*enteredSinceTap == &screen) tapGuard = TapGuard();
}

void MngMenu::Open(const Ref<State>& screen) {
  PushStateToStack(screen);
  ChangeState(screen);
}

void MngMenu::OpenTab(const Ref<State>& screen, const Ref<MenuTabIcon>& tab) {
  Open(screen);
  leftMenu->ChangeState(tab);
}

void MngMenu::OpenHome() {
  Open(storyMode);
  EnableProfile();
}

void MngMenu::OpenMap(MapPosition position) {
  Open(levelTab);
  EnableBackBtn();
  levelTab->InitMap(position.chapter, position.level);
}

void MngMenu::PopStateOutStack() {
  if (!stateStack.empty()) stateStack.pop_back();
}

void MngMenu::BackPreviousState() {
  // An ignored Back restarts the wait: after a tap at 0 s, Backs at 0.3 s and 0.6 s are both
  // dropped.
  if (tapGuard.SinceStamp() < kBackGuardSeconds) return tapGuard.Stamp();
  PopStateOutStack();
  // The top entry is the screen being left, so the one below it is the target. From [levelTab] the
  // pop leaves nothing and home opens.
  if (const Ref<State> previous = GetPreviousState()) {
    ChangeState(previous);
  } else {
    ChangeState(storyMode);
    EnableProfile();
  }
}

// The left bar
// ---------------------------------------------------------------------------------------------------------

void MngMenu::OnClickBattleTab() {
  if (AcceptTap(storyMode)) OpenHome();
}

void MngMenu::OnClickPlantTab() {
  if (!AcceptTap(plantsTab)) return;
  OpenTab(plantsTab, leftMenu->plantsTab);
  EnableBackBtn();
}

Task<> MngMenu::OnClickStorage(int tabIndex) {
  if (!AcceptTap(storageUI)) co_return;
  OpenTab(storageUI, leftMenu->storageTab);
  co_await Delay(kSubTabMilliseconds);
  storageUI->InitStorage(tabIndex);
  EnableBackBtn();
}

Task<> MngMenu::OpenOrbBoxStorage() {
  if (!IsOffered(storageUI)) co_return;
  ChangeState(storageUI);
  co_await Delay(kSubTabMilliseconds);
  storageUI->OnClickOrbBoxTab();
  PushStateToStack(storageUI);
  EnableBackBtn();
}

void MngMenu::OnClickShop(int tabIndex) {
  if (!AcceptTap(shopUI)) return;
  PushStateToStack(shopUI);
  // The other screens vanish at once instead of after the exit delay. The shop itself is spared in
  // case it is already showing.
  for (Node& screen : GetNode().Children()) {
    if (&screen != &shopUI->GetNode()) screen.SetActive(false);
  }
  leftMenu->ChangeState(leftMenu->shopTab);
  // OnShowShop does not touch the stack, which is why the shop was pushed above.
  OnShowShop(tabIndex);
}

void MngMenu::OnShowShop(int tabIndex) {
  if (!IsOffered(shopUI)) return;
  shopUI->InitShop(tabIndex);
  ChangeState(shopUI);
  EnableBackBtn();
}

void MngMenu::OnClickLaboratoryTab() {
  if (!AcceptTap(laboratoryTab)) return;
  OpenTab(laboratoryTab, leftMenu->laboratoryTab);
  EnableBackBtn();
}

// Plants and the laboratory
// --------------------------------------------------------------------------------------------

void MngMenu::ShowPlantDetail(RecordList<PlantData> plantDatas, int index) {
  if (!IsOffered(plantDetail)) return;
  Open(plantDetail);
  plantDetail->InitPlantDetail(std::move(plantDatas), index);
  EnableBackBtn();
}

Task<> MngMenu::OnClickCraftingTab(int tab) {
  if (!AcceptTap(craftingZoom)) co_return;
  Open(craftingZoom);
  co_await Delay(kSubTabMilliseconds);
  tab == 0 ? craftingZoom->OnClickChestCraftTab() : craftingZoom->OnClickBoxCraftTab();
}

Task<> MngMenu::OnClickFusionTab(int tab) {
  if (!AcceptTap(fusionRoom)) co_return;
  Open(fusionRoom);
  co_await Delay(kSubTabMilliseconds);
  tab == 0 ? fusionRoom->OnClickPlantFusionTab() : fusionRoom->OnClickOrbFusionTab();
}

void MngMenu::OnClickPetHatch(std::string type) {
  if (!IsOffered(petHatch)) return;
  Open(petHatch);
  petHatch->InitData(std::move(type));
}

void MngMenu::OnClickBonusTicketTab() {
  if (!AcceptTap(bonusTicketTab)) return;
  Open(bonusTicketTab);
  EnableBackBtn();
}

// The campaign
// ---------------------------------------------------------------------------------------------------------

void MngMenu::OnSelectChapter(int chapter, bool popui) {
  if (!IsOffered(levelTab)) return;
  if (popui) {
    // From [levelTab, chaperSelector] this leaves [levelTab], which already stands for the map, so
    // the map is not pushed again.
    PopStateOutStack();
  } else {
    stateStack = {levelTab};
  }
  ChangeState(levelTab);
  levelTab->InitMap(chapter, 0);
  EnableBackBtn();
}

void MngMenu::OnSelectChaper() {
  if (!IsOffered(chaperSelector)) return;
  Open(chaperSelector);
  EnableBackBtn();
}

void MngMenu::OnSelectCurremtLevel() {
  if (!IsOffered(levelTab)) return;
  const auto played = LastPlayed();
  // With no level played in this run, the map opens on the chapter the player has reached, with no
  // level in particular.
  if (!played) return OnSelectChapter(Frontier().chapter, false);
  OpenMap(NextPositionInChapter(*played, Frontier(), Levels().GetMaxLevelNum(played->chapter)));
}

void MngMenu::OnShowLevelDetail(int chapter, int level) {
  if (!IsOffered(levelTab)) return;
  levelTab->ShowLevelDetail(chapter, level);
  ChangeState(levelTab);
  EnableBackBtn();
}

// The arena and the farm
// -----------------------------------------------------------------------------------------------

void MngMenu::OnClickPvp() {
  if (!AcceptTap(pvpModeTab)) return;
  // Clearing makes the arena the only entry, so Back from it leads home. It happens after the
  // check, so a refused tap keeps the stack.
  stateStack.clear();
  Open(pvpModeTab);
  EnableBackBtn();
}

void MngMenu::OnSelectPvpMode(PvpModeEnum pvpMode, bool isPvpTut) {
  if (!IsOffered(pvpInfor)) return;
  // Land reads this mode after a PvP battle to open the same one again.
  PvpLevels().currentPvpModeEnum = pvpMode;
  Open(pvpInfor);
  pvpInfor->LoadPvPMode(pvpMode, isPvpTut);
  EnableBackBtn();
}

void MngMenu::ShowMatchingScreen(std::shared_ptr<MyPvpRankData> myPvpData,
                                 std::shared_ptr<StrategicData> strategicData) {
  if (!IsOffered(pvpMatchingScreen)) return;
  topMenu->TurnOff();
  Open(pvpMatchingScreen);
  pvpMatchingScreen->InitPvpMatchingScreen(std::move(myPvpData), std::move(strategicData));
}

void MngMenu::ShowMatchedSceen(std::shared_ptr<PvpUserInforData> competeInforData,
                               std::shared_ptr<PvpUserInforData> myInforData) {
  if (!IsOffered(pvpMatchedScreen)) return;
  topMenu->TurnOff();
  Open(pvpMatchedScreen);
  pvpMatchedScreen->InitPvpMatchedScreen(std::move(competeInforData), std::move(myInforData));
}

void MngMenu::OnChangeStrategicPvP() {
  if (!IsOffered(pvpMatchedScreen)) return;
  // The entry only holds the editor's place, for Back to take off again.
  PushStateToStack(pvpMatchedScreen);
  // The team editor belongs to the map screen, but the stack holds pvpMatchedScreen twice when
  // called from there. Back removes one and returns to the other.
  ChangeState(levelTab);
  SetNameTab(Localize("Menu", "home_arena"));
  levelTab->OnEditTeam([menu = Ref(this)] {
    // The editor may call back after the menu is gone, hence the test.
    if (menu) menu->BackPreviousState();
  });
}

void MngMenu::OnClickFarmMode() {
  if (tapGuard.Accept()) storyMode->OnClickFarmMode();
}

}  // namespace qm
