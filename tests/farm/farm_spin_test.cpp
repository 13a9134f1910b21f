/*
 * Checks the spin wheel at three levels: its bare rules, the open wheel in the farm scene, and the
 * guided wheel that stops the farm to explain a reward. A spin takes its turn first, asks the
 * server, lets the reels stop on the answer and then pays the reward into the farm's data. The
 * spinning mode is kept in Data(), outside the wheel. Prepared answers must be queued before the
 * tap that uses them.
 */
#include "data/data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "farm/farming_manager.h"
#include "farm/raid/farm_player_selector_panel.h"
#include "farm/spin/farm_spin_controller.h"
#include "farm/spin/farm_spin_rules.h"
#include "farm/spin/farm_spin_scrollview.h"
#include "farm/spin/farm_spin_tutorial_panel_controller.h"
#include "farm/spin/spin_widgets.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using testing::SizeIs;

TEST(FarmSpinRules, ReelCellsAndRewardPicturesFollowTheSixItems) {
  // An unknown or empty name falls back to cell 0, so a reel has somewhere to stop, but its
  // picture is -1, meaning none. Cell 0 alone therefore does not prove that the item was a spin
  // turn.
  const struct {
    std::string_view name;
    int cell, picture;
  } kItems[] = {{"spinTurn", 0, 0}, {"shield", 1, 1}, {"trap", 2, 2},  {"water", 3, 3},
                {"steal", 4, 4},    {"attack", 5, 5}, {"gold", 0, -1}, {"", 0, -1}};
  for (const auto& item : kItems) {
    EXPECT_EQ(GetItemIndex(item.name), item.cell) << item.name;
    EXPECT_EQ(GetRewardSpriteIndex(item.name), item.picture) << item.name;
  }
}

TEST(FarmSpinRules, TheBatteryFillsByTenthsAndTheCurveEndsOnItsTarget) {
  // Ten turns fill the battery: 9 gives 0.9, while 14 and -1 are held at the ends of the range, 1
  // and 0.
  EXPECT_FLOAT_EQ(BatteryFill(9), 0.9f);
  EXPECT_FLOAT_EQ(BatteryFill(14), 1);
  EXPECT_FLOAT_EQ(BatteryFill(-1), 0);
  const Vec3 start{0, 0, 0}, middle{2, 4, 0}, end{4, 0, 0};
  EXPECT_EQ(CalculateQuadraticBezierPoint(0, start, middle, end), start);
  EXPECT_EQ(CalculateQuadraticBezierPoint(1, start, middle, end), end);
  // Halfway, the middle point weighs a half and each end a quarter: x is 0 + 1 + 1 and y is 0 + 2
  // + 0.
  EXPECT_EQ(CalculateQuadraticBezierPoint(0.5f, start, middle, end), Vec3(2, 2, 0));
}

TEST(FarmSpinRules, TheRaidIsTheKindThatTheFirstReelNames) {
  FarmSpinResponseData answer;
  // The reward contradicts the first reel on purpose, to show that the reel decides. With no reels
  // at all the answer is a steal, even though the reward still says attack.
  answer.reward.type = "attack";
  answer.result.slots = {"steal", "attack", "attack"};
  EXPECT_EQ(FarmPlayerSelectorPanel::KindOf(answer), FarmInteractionType::steal);
  answer.result.slots = {"attack"};
  EXPECT_EQ(FarmPlayerSelectorPanel::KindOf(answer), FarmInteractionType::attack);
  answer.result.slots.clear();
  EXPECT_EQ(FarmPlayerSelectorPanel::KindOf(answer), FarmInteractionType::steal);
}

/// The raider's farm with the wheel open; the server gives water, a trap, a spin turn, a steal and an attack.
class FarmSpinTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile raider");
    LoadStartData();
    Play("scene Farming\n wait 2\n tap #spinButton/open\n wait 1");
  }

  // Needs the wheel to be open, since the controller is looked up anew at each call and read
  // without a check.
  static FarmSpinController& Wheel() { return *FindFirst<FarmSpinController>(); }
  static std::vector<Ref<FarmSpinScrollview>> Reels() { return FindAll<FarmSpinScrollview>(); }
  static std::string Battery() {
    return FindFirst<BatteryProgressBarController>()->GetNode().FindChild("count")->Get<Text>()->GetText();
  }
};

TEST_F(FarmSpinTest, ATapSpinsOnceAndAHoldDuringItTurnsThatSpinAutomatic) {
  const int water = Farm().GetWater();
  // The second tap lands while the reels turn and must not start another spin: one request, and
  // the turns go from 10 to 9.
  Play("tap #spinBtn\n wait 0.5\n tap #spinBtn\n wait 4");
  EXPECT_THAT(Sent("/api/farm/spin"), SizeIs(1));
  EXPECT_EQ(Farm().GetSpinTurn(), 9);
  EXPECT_EQ(Battery(), "9/10");
  for (const auto& reel : Reels()) EXPECT_EQ(reel->SelectedIndex(), GetItemIndex("water"));
  EXPECT_GT(Farm().GetWater(), water);
  EXPECT_FALSE(Wheel().IsSpinning());

  // Held while it turns, the spin under way goes on by itself: a trap, a spin turn, then the steal leads out.
  Play("tap #spinBtn\n wait 0.3\n hold #spinBtn 1");
  EXPECT_TRUE(Wheel().IsAutoSpin());
  EXPECT_EQ(Data().farmSpinningStatus, FarmSpinning::Automatic);
  Play("wait-scene FarmLoading 30");
  // The single spin that gave water, then the trap, the spin turn and the steal.
  EXPECT_THAT(Sent("/api/farm/spin"), SizeIs(4));
  EXPECT_EQ(Data().GetFarmSpinData()->reward.type, "steal");
  // The mode outlives the wheel's scene, so the raid does not switch it off.
  EXPECT_EQ(Data().farmSpinningStatus, FarmSpinning::Automatic);
}

TEST_F(FarmSpinTest, AFailedSpinGivesItsTurnBackAndAnUnreadableOneOnlyStops) {
  Answer("/api/farm/spin", R"({"statusCode":500,"message":"The wheel is stuck."})", 500);
  Play("tap #spinBtn\n wait 2");
  // The turn was taken when the spin began; the refusal puts it back, from 9 to 10.
  EXPECT_EQ(Farm().GetSpinTurn(), 10);
  EXPECT_EQ(Battery(), "10/10");
  EXPECT_FALSE(Wheel().IsSpinning());
  // The reels turn by themselves until they are told to stop, so a failure has to reach them as
  // well as the button.
  for (const auto& reel : Reels()) EXPECT_FALSE(reel->IsAuto());
  Play("tap \"Ok\"");

  // The server may have taken this one: the next load of the farm tells.
  Answer("/api/farm/spin", "{not json");
  Play("tap #spinBtn\n wait 2");
  EXPECT_EQ(Farm().GetSpinTurn(), 9);
  EXPECT_FALSE(Wheel().IsSpinning());
  for (const auto& reel : Reels()) EXPECT_FALSE(reel->IsAuto());
  Play("tap #spinBtn\n wait 4");
  // The refused spin, the unreadable one and the good one after them: neither failure may leave
  // the button locked.
  EXPECT_THAT(Sent("/api/farm/spin"), SizeIs(3));
}

TEST_F(FarmSpinTest, AnAnswerWithFewerItemsThanReelsStillPays) {
  const int trap = Farm().farmingData->trap;
  // One item for several reels. The payment follows the reward and not the reels, so two traps
  // arrive, and the reels without an item must stop too.
  AnswerData("/api/farm/spin", R"({"result":{"slots":["trap"]},"reward":{"type":"trap","amount":2},
                                   "meta_data":{"users":[]}})");
  Play("tap #spinBtn\n wait 4");
  EXPECT_EQ(Farm().farmingData->trap, trap + 2);
  EXPECT_EQ(Reels().front()->SelectedIndex(), GetItemIndex("trap"));
  for (const auto& reel : Reels()) EXPECT_FALSE(reel->IsAuto());
  EXPECT_FALSE(Wheel().IsSpinning());
}

TEST_F(FarmSpinTest, WithoutTurnsTheButtonLocksAndSaysSo) {
  // The hold asks for automatic spins, but the only turn is used by the first, which must end the
  // mode by itself.
  Farm().farmingData->spinTurn = 1;
  Play("hold #spinBtn 1\n wait 6");
  EXPECT_THAT(Sent("/api/farm/spin"), SizeIs(1));
  EXPECT_FALSE(Wheel().IsAutoSpin());
  EXPECT_FALSE(Wheel().IsSpinning());
  // With the notice closed, another tap still sends nothing, so the count below stays at one.
  Play("wait-for \"You are out of spin turns. A new one charges every hour.\"\n tap \"Ok\"\n tap #spinBtn\n wait 2");
  EXPECT_THAT(Sent("/api/farm/spin"), SizeIs(1));
}

/// A player who has not seen the farm's lessons opens the guided wheel.
class GuidedSpinTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile farmer");
    LoadStartData();
    Play("scene Farming\n wait 2\n tap #spinButton/open\n wait-for \"Let's spin\"\n tap #intro/go");
  }
};

TEST_F(GuidedSpinTest, TheFirstTrapPausesTheFarmUntilItsButtonAndClosingTheWheelLetsItRun) {
  ASSERT_TRUE(FindFirst<FarmSpinTutorialPanelController>());
  // The introduction counts as seen once its button has been tapped in SetUp.
  EXPECT_TRUE(Data().HasCompleteTutorial(FarmSpinTutorialPanelController::kIntroLesson));
  const int trap = Farm().farmingData->trap;
  const char* kTrap = R"({"result":{"slots":["trap","trap","trap"]},"reward":{"type":"trap","amount":1},
                         "meta_data":{"users":[]}})";
  AnswerData("/api/farm/spin", kTrap);
  Play("tap #spinBtn\n wait 4\n wait-for #trapTip/go");
  // The farm stands still while the tip is open, and the trap is not paid until the tip's button
  // is tapped.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Farm().farmingData->trap, trap);
  // The lesson is recorded when the tip appears, before its button, so it isn't shown again if the
  // player leaves at this point.
  EXPECT_TRUE(Data().HasCompleteTutorial(FarmSpinTutorialPanelController::kTrapLesson));
  Play("tap #trapTip/go\n wait 2");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Farm().farmingData->trap, trap + 1);

  // The next trap is claimed at once; a shield pauses again, and the wheel closed over it leaves the farm running.
  AnswerData("/api/farm/spin", kTrap);
  // The trap's lesson is already done, so this spin pays without a pause.
  Play("tap #spinBtn\n wait 4");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Farm().farmingData->trap, trap + 2);
  // Each kind of reward has its own lesson, so the shield still pauses although the trap no longer
  // does.
  AnswerData("/api/farm/spin", R"({"result":{"slots":["shield","shield","shield"]},
                                   "reward":{"type":"shield","amount":1},"meta_data":{"users":[]}})");
  Play("tap #spinBtn\n wait 4\n wait-for #shieldTip/go");
  EXPECT_EQ(Time::Scale(), 0);
  // The time scale is shared by the whole game and outlives the wheel. If closing the wheel did
  // not restore it, the farm would stay frozen with no button left to free it.
  Play("tap #panel/close\n wait 1");
  EXPECT_FALSE(FindFirst<FarmSpinTutorialPanelController>());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace qm
