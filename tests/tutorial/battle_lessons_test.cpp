#include "battle/skills/aimed_skills.h"
#include "battle/skills/skill_button_controller.h"
#include "engine/draw/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "tests/support/battle_test.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/framework/game_event.h"

namespace qm {
namespace {

/// The first battle of a player who has seen no lesson yet.
class SkillLessonTest : public BattleTest {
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

}  // namespace
}  // namespace qm
