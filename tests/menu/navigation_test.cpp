#include "data/pvp_level_data_controller.h"
#include "engine/serial/schema.h"
#include "menu/shell/map_position.h"
#include "menu/shell/menu_screens.h"
#include "tests/menu/shell_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the stand-in screens were asked, with a "+" while they were active.
std::vector<std::string> calls;

template <class Screen>
struct Recording : Screen {
  // Builds one entry from left to right: the "+", the name, then the values with a space before
  // them. InitMap(2, 0) gives "map 2 0" while the screen is inactive and "+map 2 0" while it is
  // active, so an entry also tells whether the call came before or after the screen was shown.
  void Note(std::string_view what, auto... values) {
    calls.push_back(this->IsActive() ? "+" : "");
    calls.back() += what;
    ((calls.back() += fmt::format(" {}", values)), ...);
  }
};
struct FakeMap : Recording<LevelScreen> {
  void InitMap(int chapter, int level) override { Note("map", chapter, level); }
  void ShowLevelDetail(int chapter, int level) override { Note("detail", chapter, level); }
  void OnEditTeam(Action) override { Note("team"); }
};
struct FakeShop : Recording<ShopScreen> {
  void InitShop(int tab) override { Note("shop", tab); }
};
struct FakeStorage : Recording<StorageScreen> {
  void InitStorage(int tab) override { Note("storage", tab); }
  void OnClickOrbBoxTab() override { Note("boxes"); }
};
struct FakeArena : Recording<ArenaModeScreen> {
  // The mode is written as its number, so pvp_rare reads "arena 3" below. The bool is not
  // recorded.
  void LoadPvPMode(PvpModeEnum mode, bool) override { Note("arena", static_cast<int>(mode)); }
};

class Navigation : public ShellTest {
 protected:
  // The list outlives a test, so entries of an earlier one would spoil the exact comparisons.
  Navigation() { calls.clear(); }

  /// Loads the menu with stand-ins for all but the home screen, and without a laboratory.
  void Land() {
    Play("scene Menu");
    for (Node& screen : Menu().GetNode().Children()) {
      if (screen.Name() != "storyMode") screen.SetName("replaced");
    }
    Add<FakeMap>("levelTab");
    Add<FakeShop>("shopUI");
    Add<FakeStorage>("storageUI");
    Add<FakeArena>("pvpInfor");
    // These three are only shown and hidden, so a plain State will do, and they leave nothing in
    // the list.
    for (const char* name : {"plantsTab", "chaperSelector", "pvpModeTab"}) Add<State>(name);
    FieldsOf<MngMenu>().RunAfterRead(&Menu());
    Play("wait 0.7");
  }
  template <class Screen>
  static void Add(std::string name) {
    Menu().GetNode().AddChild(std::move(name)).Add<Screen>();
  }

  /// The names of the active screens.
  static std::string Shown() {
    // Names are joined without a separator. One bare name therefore proves that no other screen is
    // active, and an empty string means that none is.
    std::string names;
    for (const Node& screen : Menu().GetNode().Children()) names += screen.IsActive() ? screen.Name() : "";
    return names;
  }
  // The default outlasts a whole change, in which the new screen is up within 0.2 s, and also the
  // time for which a second tap is ignored.
  std::string ShownAfter(double seconds = 0.55) {
    Play(fmt::format("wait {}", seconds));
    return Shown();
  }
  std::string Back() {
    Menu().BackPreviousState();
    return ShownAfter();
  }
};

TEST_F(Navigation, AChangeHidesThenShowsAndSwapsTheBars) {
  LogIn();
  Land();
  Play("expect #profile\n expect-not #back");
  Menu().OnClickPlantTab();
  // The waits add up to 0.133, 0.166 and 0.199 s after the tap: the old screen still stands, then
  // nothing does, then the new one is up.
  EXPECT_EQ(ShownAfter(0.133), "storyMode");
  EXPECT_EQ(ShownAfter(0.033), "");
  EXPECT_EQ(ShownAfter(0.033), "plantsTab");
  Play("wait 0.4\n expect-not #profile\n expect-not #leftBar/shop\n tap #back\n wait 0.6\n expect #leftBar/shop");
  EXPECT_EQ(Shown(), "storyMode");
  // With the home screen at the bottom, further Backs change nothing.
  EXPECT_EQ(Back(), "storyMode");
  EXPECT_EQ(Back(), "storyMode");
  Play("expect #profile");
}

TEST_F(Navigation, AnIgnoredTapLeavesTheStampButAnIgnoredBackMovesIt) {
  LogIn();
  Land();
  Menu().OnClickPlantTab();
  Play("wait 0.3");
  // Comes 0.3 s after the first change and is ignored. The same tap at 0.6 s works, which it would
  // not if the ignored one had restarted the wait.
  Menu().OnClickShop(kShopItems);
  EXPECT_EQ(ShownAfter(0.3), "plantsTab");
  Menu().OnClickShop(kShopItems);
  // These Backs come 0.3 s apart. Each is ignored but restarts the wait, so the shop stays
  // although 0.9 s pass in all; Back works only after a pause of 0.55 s.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ShownAfter(0.3), "shopUI");
    Menu().BackPreviousState();
  }
  EXPECT_EQ(ShownAfter(), "shopUI");
  EXPECT_EQ(Back(), "plantsTab");
}

TEST_F(Navigation, QuickChangesEndOnTheLastScreenAlone) {
  LogIn();
  Land();
  // The gaps lie before, around and after the moments when the old screen goes and the new one
  // comes, so the second change interrupts the first at different stages.
  for (const double gap : {0.05, 0.133, 0.15, 0.166, 0.183}) {
    Menu().OnSelectChaper();
    Play(fmt::format("wait {}", gap));
    Menu().OnShowShop(kShopGold);
    EXPECT_EQ(ShownAfter(), "shopUI") << gap;
    EXPECT_EQ(Back(), "storyMode");
  }
}

TEST_F(Navigation, TheBackStackKeepsWhatWasPushed) {
  LogIn();
  Land();
  Menu().OnClickPlantTab();
  Play("wait 0.6\n tap #gem/plus");
  EXPECT_EQ(ShownAfter(), "shopUI");
  // The plants screen was the last one pushed, so Back leaves that entry for the home screen,
  // although the shop is what shows.
  EXPECT_EQ(Back(), "storyMode") << "a plus button pushes nothing";

  // Opening the shop from the shop pushes it again, so the first Back lands on the shop once more.
  for (int i = 0; i < 2; ++i) {
    Menu().OnClickShop(kShopChests);
    Play("wait 0.6");
  }
  EXPECT_EQ(Back(), "shopUI");

  // The calls come 0.3 s apart, a gap at which a shop tap is ignored, yet the last one decides the
  // screen.
  Menu().OnSelectChapter(2, false);
  Play("wait 0.3");
  Menu().OnSelectChaper();
  Play("wait 0.3");
  Menu().OnSelectChapter(3, true);
  EXPECT_EQ(ShownAfter(), "levelTab");
  EXPECT_EQ(Back(), "storyMode");

  Play("tap #leftBar/storage");
  EXPECT_EQ(ShownAfter(), "storageUI");
  // The second "shop 2" has a "+" because the shop was already up, and the storage is asked after
  // it is shown. Coming Back to the shop leaves no entry, so its set-up does not run again.
  EXPECT_THAT(calls, ElementsAre("shop 4", "shop 2", "+shop 2", "map 2 0", "map 3 0", "+storage 0"));
}

TEST_F(Navigation, AMissingScreenOnlySaysComingSoon) {
  LogIn();
  Land();
  // Kept to prove that the laboratory tap moved the top of the stack. Without the last check, the
  // comparison with the laboratory would also hold if neither tap had done anything.
  const Ref<State> top = Menu().GetPreviousState();
  // A scene without the crafting room.
  Menu().GetNode().GetInChildren<CraftingScreen>()->GetNode().Destroy();
  Play("tap #leftBar/laboratory\n wait-for #crafting/enter\n wait 0.6");
  const Ref<State> laboratory = Menu().GetPreviousState();
  Play("tap #crafting/enter\n wait-for \"Coming soon!\"");
  EXPECT_TRUE(Menu().GetPreviousState() == laboratory);
  EXPECT_FALSE(Menu().GetPreviousState() == top);
}

TEST_F(Navigation, ANewPlayerLandsOnTheFirstLevelUntilItsTutorialIsDone) {
  LogIn("guest");
  Land();
  // The map is set up before its screen is active, and the detail of level 1-1 opens once it is.
  EXPECT_THAT(calls, ElementsAre("map 1 0", "+detail 1 1"));
  EXPECT_EQ(Back(), "storyMode");

  Data().CompleteTutorial(109);
  Land();
  EXPECT_EQ(Shown(), "storyMode");
}

TEST_F(Navigation, ItLandsWhereThePlayerLastFought) {
  LogIn();
  Levels().currentChapter = 2;
  Levels().startPveData = std::make_shared<StartPvEResponseData>();
  Levels().startPveData->pveId = "battle";
  // Level 50 ends chapter 2, so the landing asks for "map 3 1".
  Levels().startPveData->levelInfo = Levels().GetLevelData(2, 50);
  Land();
  EXPECT_EQ(Shown(), "levelTab");

  // The level data set above stays in place, yet the second landing adds just "arena 3": isPvP is
  // looked at first.
  Data().isPvP = true;
  PvpLevels().currentPvpModeEnum = PvpModeEnum::pvp_rare;
  Land();
  EXPECT_THAT(calls, ElementsAre("map 3 1", "arena 3"));
  EXPECT_EQ(Back(), "pvpModeTab");
}

TEST_F(Navigation, TheArenaOpensPastLevel25) {
  LogIn();
  User().nextChapter = 1;
  // The limit is tried from both sides: 25 is refused and leaves isPvP false, 26 opens the arena
  // and sets it.
  User().nextLevel = 25;
  Land();
  Play("tap #arena\n wait-for \"unlock the arena\"");
  EXPECT_FALSE(Data().isPvP);

  User().nextLevel = 26;
  Land();
  Play("expect-not #padlock\n tap #arena");
  EXPECT_EQ(ShownAfter(), "pvpModeTab");
  EXPECT_TRUE(Data().isPvP);
  // Holds for both landings: neither set up a map, and the mode screen is a plain State that
  // records nothing.
  EXPECT_THAT(calls, IsEmpty());
}

TEST(MapPositions, FollowThePlayedLevelUpToTheFrontier) {
  struct Case {
    // The level just played, the furthest open level, and the expected answers of LandingPosition
    // and NextPositionInChapter.
    MapPosition played, frontier, landing, inChapter;
  };
  // After 1-3 both answers are 1-4, but a played 1-4 that is still the frontier stays. After 2-50
  // the landing moves on to 3-1 while the answer within the chapter stops at 2-50. Chapter 4
  // differs: with the frontier at 5-1, 4-50 lands on 4-51 and not in chapter 5.
  for (const Case& c : {Case{{1, 3}, {1, 4}, {1, 4}, {1, 4}}, Case{{1, 4}, {1, 4}, {1, 4}, {1, 4}},
                        Case{{2, 49}, {3, 1}, {2, 50}, {2, 50}}, Case{{2, 50}, {3, 1}, {3, 1}, {2, 50}},
                        Case{{4, 50}, {4, 50}, {4, 50}, {4, 50}}, Case{{4, 50}, {5, 1}, {4, 51}, {4, 50}}}) {
    SCOPED_TRACE(fmt::format("{}-{}", c.played.chapter, c.played.level));
    EXPECT_EQ(LandingPosition(c.played, c.frontier, 50), c.landing);
    EXPECT_EQ(NextPositionInChapter(c.played, c.frontier, 50), c.inChapter);
  }
}

}  // namespace
}  // namespace qm
