/*
 * Checks what follows a fight: the panels for a win, a loss, a pause and quitting, and the events
 * they send. Most tests enter an empty field, end the battle by hand and then look at the screen
 * at set times, since the panels reveal their parts step by step. Results are read from the
 * requests sent, the stored preferences and the level data that the menu uses later.
 */
#include "core/audio_controller.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "menu/results/level_events.h"
#include "menu/results/pause_panels.h"
#include "menu/results/plant_reward_infor_controller.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The part of an event request that the tests read. numstr carries the number of attempts.
struct TrackedEvent {
  static void Describe(Schema<TrackedEvent>& schema) {
    schema.Field("name", &TrackedEvent::name).Field("value", &TrackedEvent::value);
    schema.Field("numstr", &TrackedEvent::numstr);
  }

  std::string name, value, numstr;
};

class ResultPanelTest : public BattleTest {
 protected:
  /// Every level event but the starts, as "1_1 win", with the attempts of a first win after it.
  std::vector<std::string> Outcomes() {
    std::vector<std::string> outcomes;
    for (const HttpRequest& request : Sent("/api/user/event")) {
      const auto event = TryFromJson<TrackedEvent>(request.body.value());
      // Name "1_1", value "firstwin" and numstr "3" become "1_1 firstwin3". An empty numstr adds
      // nothing.
      if (event->value != "start") outcomes.push_back(event->name + " " + event->value + event->numstr);
    }
    return outcomes;
  }

  static void Win(std::string_view answer) { Battle().WinGame(TryFromJson<EndPvERewardData>(answer)); }
  static Preferences& Stored() { return Platform().preferences; }
  // The width of the fill over the width of its first child, so 0.85 means a bar filled to 85%. It
  // reads the first plant's panel that is found.
  static float BarShare(std::string_view bar) {
    const Ref<Node> fill =
        FindFirst<PlantRewardInforController>()->GetNode().FindChild(fmt::format("popped/{}/fill", bar));
    return fill->Size().x / fill->Child(0).Size().x;
  }
};

TEST(LevelUpProgressTest, CountsTheLevelsOfEarlierStarsAndCapsTheOverflow) {
  PlantData plant;
  plant.level = 10;
  plant.star = 3;
  plant.exp = 900;
  plant.expTarget = 1000;
  // The gain of 300 on top of 900 passes the target of 1000 by 200, which is the overflow.
  EXPECT_EQ(LevelUpProgress::Of(plant, 300).nextExpTarget, 60'750);
  EXPECT_FLOAT_EQ(LevelUpProgress::Of(plant, 300).overflow, 200);
  // 20,000 would leave 19,900 over, but the overflow stops at a quarter of the next target: 60,750
  // / 4 = 15,187.5.
  EXPECT_FLOAT_EQ(LevelUpProgress::Of(plant, 20'000).overflow, 15'187.5f);
  plant.star = 7;
  EXPECT_EQ(LevelUpProgress::Of(plant, 300).nextExpTarget, 4400);
}

TEST_F(ResultPanelTest, OnlyTheFrontierCountsAttemptsAndReportsAFirstWin) {
  Start(1, 1);
  LevelEvents::ReportLoss();
  LevelEvents::ReportLoss();
  // Two losses and this win make three attempts, hence "firstwin3". The counter under "1_1" is
  // removed with the win.
  LevelEvents::ReportWin();
  EXPECT_FALSE(Stored().HasKey("1_1"));

  // Level 1-1 now lies behind the frontier, so its loss and win are reported without a count.
  User().nextLevel = 2;
  LevelEvents::ReportLoss();
  LevelEvents::ReportWin();

  User().nextLevel = 1;
  // Back at the frontier, but a tester's loss and quit send no event and store no counter.
  User().isTester = true;
  LevelEvents::ReportLoss();
  LevelEvents::ReportQuit();
  EXPECT_THAT(Outcomes(), ElementsAre("1_1 lose", "1_1 lose", "1_1 win", "1_1 firstwin3", "1_1 lose", "1_1 win"));
  EXPECT_FALSE(Stored().HasKey("1_1") || Stored().HasKey("1_2"));
}

TEST_F(ResultPanelTest, AWinShowsItsRewardsAndRunsTheBarsWhileTheGameIsPaused) {
  EnterEmptyField();
  PlantData& plant = *Battle().GetPlants().front()->GetPlantData();
  plant.stats.maxiumHP = 1000;
  // The fight began at 850 health and ends at 50% of 1000, so the panel shows 500 - 850 = -350 and
  // the bar runs from 0.85 down to 0.5.
  plant.stats.startHp = 850;
  plant.stats.SetPercentHp(50);
  // One point of experience more than the target is enough for a level. The last reward has no
  // type and must not appear.
  Win(fmt::format(R"({{"gold": 123, "exp": {}, "orb": {{"star": 1, "rarity": 2, "skinId": "attack"}},
    "rewards": [{{"type": "boxC", "amount": 4}}, {{"type": "redCrystal", "amount": 5}}, {{"amount": 6}}]}})",
                  plant.expTarget + 1));
  // At 2.8 s the rewards are out, but the health bar has not moved yet and the way home is still
  // closed.
  Play(R"(wait 2.8
          expect "x123"
          expect #spoils/orb
          expect "x4"
          expect "x5"
          expect-not "x6"
          expect "-350"
          expect-not #wayHome)");
  EXPECT_FLOAT_EQ(BarShare("health"), 0.85f);
  Play(R"(wait 1
          expect-not "+-"
          wait 0.6
          expect "Level up!"
          expect "Lv.2"
          expect #wayHome)");
  EXPECT_FLOAT_EQ(BarShare("health"), 0.5f);

  EXPECT_TRUE(Levels().HasPlantInjured());
  EXPECT_FALSE(Levels().HasPlantDied());
  EXPECT_TRUE(Levels().isClaimOrbBoxInPVE);
  // One mark for the box tab and one for the crystal tab.
  EXPECT_EQ(Stored().GetInt("boxStorageItemTab") + Stored().GetInt("crystalStorageItemTab"), 2);
  EXPECT_EQ(Levels().lastPassedLevelData, Levels().CurrentLevelData());
  EXPECT_EQ(Logged("win_level"), 1);
  // A win at the first try also counts as an attempt, hence the 1.
  EXPECT_THAT(Outcomes(), ElementsAre("1_1 win", "1_1 firstwin1"));
}

TEST_F(ResultPanelTest, AWinWithoutRewardsStillEndsAndSpecialMonstersBarTheDoubling) {
  EnterEmptyField();
  // With gold among the rewards of special monsters, the offer to double it stays away.
  Levels().startPveData->specialMonsterRewards = {"gold"};
  PlantData& plant = *Battle().GetPlants().front()->GetPlantData();
  // A plant at its top level has no next target, and its experience bar shows full.
  plant.level = plant.levelMax;
  // Even without an answer the panel has to run through to the way home.
  Battle().WinGame(nullptr);
  Play("wait-for #wayHome 5\n wait 0.1\n expect-not #doubleGold\n expect-not #spoils/gold");
  EXPECT_FLOAT_EQ(BarShare("experience"), 1);
}

TEST_F(ResultPanelTest, AVideoDoublesTheGoldOnTheServer) {
  const int gold = Start(1, 1).levelInfo->goldReward;
  const int before = User().Gold();
  Enter();
  PlayToResult();
  Play(fmt::format("wait 4\n tap #doubleGold\n wait-for \"x{}\" 10\n expect-not #doubleGold", 2 * gold));
  // The video does not touch the cached balance. The doubled gold arrives with the data loaded on
  // the way to the menu.
  EXPECT_EQ(User().Gold(), before);
  Play("tap #wayHome\n wait-scene Menu");
  EXPECT_EQ(User().Gold(), before + 2 * gold);
}

TEST_F(ResultPanelTest, ALossShowsEveryPlantDead) {
  EnterEmptyField();
  Battle().LoseGame();
  // Brackets the moment when the way home opens: after 2.5 s, by 2.9 s.
  Play("wait 2.5\n expect-not #wayHome\n wait 0.4\n expect #wayHome");
  EXPECT_THAT(FindAll<PlantRewardInforController>(), SizeIs(4));
  EXPECT_THAT(Battle().GetAlivePlants(), IsEmpty());
  // Dead plants count as injured too.
  EXPECT_TRUE(Levels().HasPlantDied() && Levels().HasPlantInjured());
  EXPECT_EQ(Levels().losedLevelData, Levels().CurrentLevelData());
  EXPECT_THAT(Outcomes(), ElementsAre("1_1 lose"));
}

TEST_F(ResultPanelTest, ThePauseSwitchesSoundAndHoldsTheClockUntilTheQuitPanelHasGone) {
  EnterEmptyField();
  Play("tap #pause\n tap #music/switch");
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Stored().GetFloat("music_audio", -1), 0);
  Play("tap #music/switch\n tap #sound/switch");
  EXPECT_EQ(Stored().GetFloat("music_audio"), 1);
  EXPECT_FALSE(AudioController::SFX());
  Play("tap #resume");
  EXPECT_EQ(Time::Scale(), 1);

  // After "stay" the clock is still held at 0.3 s. It runs again at 0.6 s, when the panel has slid
  // out.
  Play("tap #pause\n tap #exit\n tap #stay\n wait 0.3");
  EXPECT_EQ(Time::Scale(), 0);
  Play("wait 0.3\n expect-not #stay");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ResultPanelTest, LeavingTwiceDuringTheSlideOutSendsOneEventAndNoResult) {
  EnterEmptyField();
  Play("tap #pause\n tap #exit\n tap #stay\n wait 0.4");
  // Taken 0.4 s after "stay", while the panel is still sliding out, and clicked directly so that
  // no time passes between the two clicks.
  const Ref<Button> leave = FindFirst<QuitPanelController>()->GetNode().FindChild("panel/leave")->Get<Button>();
  leave->Click();
  leave->Click();
  Play("wait-scene Menu");
  EXPECT_THAT(Outcomes(), ElementsAre("1_1 quit"));
  EXPECT_THAT(Sent("/api/pve/end"), IsEmpty());
}

}  // namespace
}  // namespace qm
