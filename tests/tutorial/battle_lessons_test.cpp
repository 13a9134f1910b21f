#include "battle/skills/aimed_skills.h"
#include "battle/skills/skill_button_controller.h"
#include "data/data_controller.h"
#include "engine/draw/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "tests/support/battle_test.h"
#include "tests/tutorial/stray_tap.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/framework/game_event.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

/// A battle with a lesson: the pause button, which leads out of it, is the stray tap of choice.
class BattleLessonTest : public BattleTest {
 protected:
  void TapPause() { Play(StrayTap("hud/pause")); }
  static bool Paused() { return static_cast<bool>(TutorialFocus::FindVisible("pausePanel/exit")); }
  static void Learnt(int id) {
    for (const Ref<GameEvent>& event : Tutorials().Events()) {
      if (event->Id() == id) event->SaveToJson();
    }
    if (!Data().HasCompleteTutorial(id)) Data().CompleteTutorial(id);
  }
};

/// The first battle of a player who has seen no lesson yet.
class SkillLessonTest : public BattleLessonTest {
 protected:
  void EnterWith(std::vector<std::string> plants) {
    Start(1, 1, "guest");
    Levels().strategicData->heros = std::move(plants);
    Enter();
    Play("wait-for #skill/tap 20");
  }
  static Ref<SkillButtonController> Button() { return FindFirst<SkillButtonController>(); }
};

TEST_F(SkillLessonTest, StopsTheBattleForEachTapAndCastsAtTheTarget) {
  EnterWith({"plant-101", "plant-104", "", ""});
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap #skill/tap\n wait-for #aim/tap");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Button()->IsTut());
  const float mana = Button()->GetPlant()->GetPlantData()->CurrentMana();

  Play("tap #aim/tap\n wait-gone #aim/tap\n wait 2");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Button()->IsTut());
  EXPECT_LT(Button()->GetPlant()->GetPlantData()->CurrentMana(), mana) << "the skill was cast";
  EXPECT_THAT(Sent("/api/users/saveTutorial/101"), testing::SizeIs(1));
}

// The player taps where the lesson shows the button, not on the lesson's own name for it.
TEST_F(SkillLessonTest, ATapOnTheHighlightedButtonLeadsToTheTarget) {
  EnterWith({"plant-101", "plant-104", "", ""});
  const Vec2 middle = ScreenRect(Button()->GetNode()).Center();
  Play(fmt::format("tap {:.0f},{:.0f}\n wait-for #aim/tap 3", middle.x, Screen::Size().y - middle.y));
  EXPECT_TRUE(Button()->IsTut());
}

// A heal is used at the button, as any skill that is not aimed; the target's tap has nothing left to cast.
TEST_F(SkillLessonTest, ALineupWithoutADamageSkillGoesOnAndLeavesTheButtonItsOwn) {
  EnterWith({"plant-110", "", "", ""});
  ASSERT_FALSE(FindFirst<DpsAoeSkillController>());
  ASSERT_FALSE(FindFirst<DpsSingleSkillController>());
  Play("tap #skill/tap\n wait-for #aim/tap\n tap #aim/tap\n wait-gone #aim/tap");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Button()->IsTut());
}

// The battle is the player's until the skill's step; from there the lesson takes what lands between its steps.
TEST_F(SkillLessonTest, TakesTheTapsBetweenItsStepsButNotBeforeTheFirst) {
  Start(1, 1, "guest");
  Enter();
  Play("wait 3");
  TapPause();
  EXPECT_TRUE(Paused()) << "the battle is the player's while the plants gather mana";
  Play("tap #pausePanel/resume \n wait-for #skill/tap 20 \n tap #skill/tap");
  TapPause();
  Play("wait-for #aim/tap 3");
  EXPECT_FALSE(Paused());
  Play("tap #aim/tap \n wait-gone #aim/tap");
  EXPECT_EQ(Time::Scale(), 1);
  TapPause();
  EXPECT_TRUE(Paused()) << "the lesson has gone and the battle is the player's again";
}

TEST_F(SkillLessonTest, ABattleLeftWhileTheLessonWaitsLetsTheNextLessonCome) {
  Start(1, 1, "guest");
  // The lineup's lesson would open over the menu that the battle returns to.
  for (const Ref<GameEvent>& event : Tutorials().Events()) {
    if (event->Id() == 109) event->SaveToJson();
  }
  Enter();
  Play("wait 3");
  ASSERT_TRUE(Tutorials().HasTutRunning()) << "the lesson waits for the plants' mana";
  Play("tap #pause\n tap #pausePanel/exit\n tap #leave\n wait-scene Menu");
  EXPECT_FALSE(Tutorials().HasTutRunning());

  Bus().SendMessage(ObserverMessageType::OnPlantInjured);
  EXPECT_TRUE(Tutorials().HasTutRunning()) << "the healing lesson has opened";
}

/// A player who has come as far as the swap, in a battle of the first level that the lineup's and the skill's lessons
/// have already taught.
class SwapLessonTest : public BattleLessonTest {
 protected:
  void SetUp() override {
    Start(1, 1, "guest");
    for (const int id : {109, 101, 111}) Learnt(id);
    User().nextLevel = kSwapLevel;
    Enter();
    Play("wait-for #swap/tap 20");
  }
  static constexpr int kSwapLevel = 6;
};

// A tap between the steps could close the swap choice that the next step points into, or leave the battle.
TEST_F(SwapLessonTest, TakesTheTapsThatLandBetweenItsSteps) {
  const auto plants = [] {
    std::vector<std::string> ids;
    for (const Ref<PlantController>& plant : FindAll<PlantController>()) ids.push_back(plant->GetPlantData()->id);
    return ids;
  };
  const std::vector<std::string> before = plants();
  Play("tap #swap/tap");
  TapPause();
  Play("wait-for #first/tap 3 \n tap #first/tap");
  TapPause();
  Play("wait-for #second/tap 3 \n tap #second/tap \n wait-gone #second/tap");
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_NE(plants(), before) << "the two plants changed places";
}

// Whatever lands where, the lesson goes on or ends, and the battle can be left.
TEST_F(SwapLessonTest, RandomTapsLeaveAWayOut) { Play("monkey 200 \n leave"); }

/// The first battle with the angry mode, of a player past level 3.
class AngryLessonTest : public BattleLessonTest {
 protected:
  void SetUp() override {
    Start(1, 1, "guest");
    for (const int id : {109, 101}) Learnt(id);
    User().nextLevel = kAngryLevel;
    Enter();
  }
  static constexpr int kAngryLevel = 3;
};

// The battle is the player's until the introduction; from there the lesson takes what lands between its steps: the
// leaf's fall, the wait for the booster's step and the wait for the swipe's.
TEST_F(AngryLessonTest, TakesTheTapsBetweenItsStepsButNotBeforeTheFirst) {
  Play("wait 1");
  TapPause();
  EXPECT_TRUE(Paused()) << "the battle is the player's before the introduction";
  Play("tap #pausePanel/resume \n wait-for #intro/tap 20 \n tap #intro/tap");
  TapPause();
  Play("wait-for #collect/tap 20 \n tap #collect/tap");
  TapPause();
  Play("wait-for #booster/tap 20 \n tap #booster/tap");
  TapPause();
  Play("wait-for #slash/tap 20");
  EXPECT_FALSE(Paused());
  Play("wait 1 \n tap 640,360 \n wait-gone #slash/tap");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Data().HasCompleteTutorial(111));
  TapPause();
  EXPECT_TRUE(Paused()) << "the lesson has gone and the battle is the player's again";
}

TEST_F(AngryLessonTest, RandomTapsLeaveAWayOut) { Play("wait-for #intro/tap 20 \n monkey 200 \n leave"); }

}  // namespace
}  // namespace qm
