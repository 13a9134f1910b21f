/*
 * Plays battles from entry to result and checks what is sent to the server, what the player then
 * sees and which scene follows. Start hands out the level's data, which a test changes before
 * Enter builds the battle from it. The fight then runs by itself or is cut short by killing one
 * side, and PlayToResult gives the result as JSON text. Faults and prepared answers for the end
 * request stand in for the server's behaviour.
 */
#include "battle/hud/battle_hub_controller.h"
#include "battle/hud/plant_box_controller.h"
#include "core/ui_controller.h"
#include "engine/draw/scene_painter.h"
#include "engine/draw/sprite.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using namespace testing;

constexpr char kEnd[] = "/api/pve/end";

class BattleLoopTest : public BattleTest {
 protected:
  /// A battle of one enemy, which a plant has hit.
  void EnterShortBattle() {
    // One wave with one monster replaces the level's own, so killing the first enemy ends the
    // fight.
    Start(1, 1).levelInfo->waves = {"1001"};
    Enter();
    // A result without damage is refused before it is sent, so the tests that need a request must
    // wait for a first hit.
    ASSERT_TRUE(session.WaitUntil([] { return Battle().GetPlants()[0]->GetPlantData()->MaxDamage() > 0; }, 20));
  }

  static void KillPlants() {
    for (const auto& plant : Battle().GetAlivePlants()) Kill(*plant);
  }

  // The notice has to hold the battle scene until it is tapped. The two seconds in between would
  // reveal a change of scene that does not wait for the player.
  void ExpectNoticeThenMenu() {
    ASSERT_TRUE(session.WaitUntil([] { return Ui().IsNotifying(); }, 10));
    Play("wait 2");
    EXPECT_EQ(Scenes::Active(), "GamePlay");
    Play("tap \"Ok\"\n wait-scene Menu 10");
  }
};

TEST_F(BattleLoopTest, TheStartingLineupWinsTheFirstLevel) {
  const std::string pveId = Start(1, 1).pveId;
  const int gold = User().Gold();
  Enter();
  const auto result = TryFromJson<EndGameData>(PlayToResult());

  EXPECT_EQ(result->result, "win");
  EXPECT_EQ(result->pveId, pveId);
  EXPECT_THAT(result->heros, AllOf(SizeIs(4), Each(Field(&EndGameHeroData::hp, Gt(0)))));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Logged("level_start"), 1);
  EXPECT_EQ(Logged("level_end"), 1);

  // The next level and the gold are compared only after this reload has finished, as they come
  // with the data fetched after the battle.
  Finish(Database().LoadDataAfterPvE());
  EXPECT_EQ(User().nextLevel, 2);
  EXPECT_GT(User().Gold(), gold);
}

// The boss and its first minions look for a plant before the boxes are bound, which orders the roster by height.
TEST_F(BattleLoopTest, ThePlantBoxesFollowTheLineupWhateverTheEnemiesLookedFor) {
  Start(3, 10, "veteran");
  Enter();
  const Ref<BattleHubController> hub = FindFirst<BattleHubController>();
  // The boxes have no plants to compare until the hub has bound them.
  ASSERT_TRUE(session.WaitUntil([&] { return hub->IsSetupPlantDataDone(); }, 10));
  std::vector<std::string> boxed;
  for (const Ref<PlantBoxController>& box : hub->PlantBoxes()) {
    if (box->IsActive()) boxed.push_back(box->GetPlant()->GetPlantData()->id);
  }
  EXPECT_EQ(boxed, Levels().GetHerosArrayInStrategic());
}

TEST_F(BattleLoopTest, OverwhelmedPlantsLoseAndStayDead) {
  Start(1, 1).monsterPowerLevelRate = 60;
  Enter();
  const auto result = TryFromJson<EndGameData>(PlayToResult());

  EXPECT_EQ(result->result, "lose");
  EXPECT_THAT(result->heros, Each(Field(&EndGameHeroData::hp, 0)));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(Enemies(), Each(Truly([](auto& enemy) { return enemy->IsInState(EnemyStateID::Idle); })));
  // Only the last of the fallen, in the order of the result, gets a reminder.
  const auto reminderOf = [](const EndGameHeroData& hero) {
    // The key of a reminder is the plant's numeric code followed by the digit 1: a code of 101
    // would give 1011.
    return std::stoi(Database().GetPlantData(hero.id)->code) * 10 + 1;
  };
  const auto& reminders = Platform().notifications.Scheduled();
  EXPECT_THAT(reminders, Contains(Key(reminderOf(result->heros.back()))));
  // The lineup has four plants, so these are all but the last one in the result.
  for (const EndGameHeroData& hero : result->heros | std::views::take(3)) {
    EXPECT_THAT(reminders, Not(Contains(Key(reminderOf(hero)))));
  }

  Finish(Database().LoadDataAfterPvE());
  EXPECT_FALSE(Database().GetPlantData("plant-101")->IsLive());
  EXPECT_EQ(User().nextLevel, 1);
}

// The battle stops playing as soon as the last enemy falls, but the outcome is settled later.
// Plants that die in that gap turn the win into a loss.
TEST_F(BattleLoopTest, BothSidesFallingTogetherIsALoss) {
  EnterShortBattle();
  Kill(*Enemies().front());
  Play("wait 0.05");
  ASSERT_FALSE(Battle().IsPlaying());
  KillPlants();
  EXPECT_THAT(PlayToResult(), HasSubstr(R"("lose")"));
}

// The request still reports the win that was played, while the panel shows the defeat that the
// server answered.
TEST_F(BattleLoopTest, ThePanelFollowsTheServersResultNotTheOneSent) {
  EnterShortBattle();
  AnswerData(kEnd, R"({"result": "lose", "gold": 500})");
  Kill(*Enemies().front());
  EXPECT_THAT(PlayToResult(), HasSubstr(R"("win")"));
  Play("wait-for \"Defeat\" 5\n expect-not \"Victory!\"");
}

// With no enemy on the field the battle must go on, because waves still to come count as unbeaten.
TEST_F(BattleLoopTest, AnEmptyFieldIsNoWinWhileWavesAreToCome) {
  EnterEmptyField();
  EXPECT_TRUE(Battle().IsPlaying());
}

// The plants fall before they have hurt anything. The battle then shows its notice and makes no
// end request at all.
TEST_F(BattleLoopTest, AResultWithoutDamageIsRefused) {
  EnterEmptyField();
  KillPlants();
  ExpectNoticeThenMenu();
  EXPECT_THAT(Sent(kEnd), IsEmpty());
}

// Quitting must work while the time scale is zero, as it is once a result is reached. The wait
// gives a delayed request the chance to show up.
TEST_F(BattleLoopTest, QuittingWithTimeStoppedSendsNothing) {
  EnterShortBattle();
  Time::SetScale(0);
  Battle().QuitGame();
  Play("wait 2");
  EXPECT_THAT(Sent(kEnd), IsEmpty());
}

// No template has the id 1099. The boss music has started by the time the battle gives up, so the
// failure is met during the battle and not on the way into it.
TEST_F(BattleLoopTest, ABossWithoutATemplateLeadsBackToTheMenu) {
  Start(1, 1).boss.monsterId = 1099;
  Enter();
  ExpectNoticeThenMenu();
  EXPECT_THAT(Sent(kEnd), IsEmpty());
  EXPECT_THAT(HeardSounds(), Contains("music/boss"));
}

// A 401 answer leads to the login scene, unlike the other failures, which end in the menu.
TEST_F(BattleLoopTest, AnExpiredLoginKeepsItsOwnWayOut) {
  EnterShortBattle();
  Play("fault /api/pve/end 401");
  PlayToResult();
  Play("tap \"Ok\"\n wait-scene Login 10");
}

TEST_F(BattleLoopTest, ADeadPlantLeavesItsPlotEmptyAndAnUnknownChapterTakesTheLastScenery) {
  Start(1, 1);
  // The health and the chapter must be set before Enter, which decides on the plants to place and
  // the background to show. Three of four plants remain, and chapter 9 falls back to the picture
  // of chapter 4.
  Database().GetPlantData("plant-104")->stats.SetPercentHp(0);
  Levels().currentChapter = 9;
  Enter();
  EXPECT_THAT(Battle().GetPlants(), SizeIs(3));
  const auto background = Battle().GetNode().Root().FindChild("field/background")->Get<Sprite>();
  EXPECT_EQ(background->GetPicture(), Picture("field/chapter_4"));
}

// One status of the end request, the button that answers its notice, and the scene and notice
// expected five seconds after the tap.
struct SessionEnd {
  int status;
  const char* button;
  const char* scene;
  bool noticeStays = false;
};

/// A server that is closed or wants an update answers the result as it answers any request, and the battle adds
/// nothing: no notice of its own and no way back to the menu. An update cannot be waved away.
class SessionEndingResultTest : public BattleLoopTest, public WithParamInterface<SessionEnd> {};

TEST_P(SessionEndingResultTest, KeepsThePipelinesOwnOutcome) {
  EnterShortBattle();
  Play(fmt::format("fault /api/pve/end {}", GetParam().status));
  PlayToResult();
  Play(fmt::format("tap \"{}\"\n wait 5", GetParam().button));
  EXPECT_EQ(Scenes::Active(), GetParam().scene);
  EXPECT_EQ(Ui().IsNotifying(), GetParam().noticeStays);
}

INSTANTIATE_TEST_SUITE_P(, SessionEndingResultTest,
                         Values(SessionEnd{602, "Ok", "Login"}, SessionEnd{603, "Update", "GamePlay", true},
                                SessionEnd{604, "Ok", "Login"}));

// Each parameter is a script line that spoils the end request in another way: an error status, an
// unreadable or incomplete answer, or no connection. The player's way out must be the same for
// all.
class FailedResultTest : public BattleLoopTest, public WithParamInterface<const char*> {};

TEST_P(FailedResultTest, LeadsBackToTheMenuBehindANotice) {
  EnterShortBattle();
  Play(GetParam());
  ExpectNoticeThenMenu();
}

INSTANTIATE_TEST_SUITE_P(, FailedResultTest,
                         Values("fault /api/pve/end 500", "fault /api/pve/end garbage", "fault /api/pve/end no-data",
                                "fault /api/pve/end empty", "network off"));

/// Plays level 1-3, which has ranged enemies and a special monster, in a run of its own.
class SeededBattle : public BattleTest {
 public:
  std::string Result(bool drawn) {
    Start(1, 3, "veteran").monsterPowerLevelRate = 4;
    Enter();
    session.WaitUntil(
        [&] {
          // The condition is checked again and again while the battle runs, which makes it the
          // place to paint. Painting must not change the state of the battle or its random draws.
          DrawList list;
          if (drawn) PaintScenes(list);
          return !Battle().IsPlaying();
        },
        300);
    // The frame number catches two runs that drift apart in time and still end with equal results.
    return fmt::format("{} at frame {}", PlayToResult(), Time::Frame());
  }

 private:
  // The test base class leaves this pure virtual. An empty body lets the fixture be created as a
  // plain object, for which nobody calls SetUp or TearDown.
  void TestBody() override {}
};

TEST(BattleSeedTest, GivesTheSameResultDrawnOrUndrawn) {
  // The temporary is destroyed at the end of this statement, so the first run is gone before the
  // second begins.
  const std::string undrawn = SeededBattle().Result(false);
  EXPECT_THAT(undrawn, HasSubstr(R"("win")"));
  EXPECT_EQ(SeededBattle().Result(true), undrawn);
}

}  // namespace
}  // namespace qm
