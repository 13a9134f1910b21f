/*
 * Checks the skill button: cost, cooldown, banner, aiming and the many ways to cancel. EnterWith
 * starts a session with the caster's skill given by its id, so the values in numbers are set
 * before it. A plain skill acts on the tap, while an aimed one first shows a guide and a cancel
 * zone and is fired by a release on the lanes. Mana tells the outcome: it starts at 100, a use
 * costs 30 unless a test sets another price, and a cancelled or refused use costs nothing.
 */
#include "battle/skills/aimed_skills.h"
#include "battle/skills/cancel_btn_skill_controller.h"
#include "engine/ui/canvas.h"
#include "tests/battle/skills/skill_fixture.h"

namespace qm {
namespace {

using SkillButtonTest = SkillTest;

TEST_F(SkillButtonTest, ATapPaysTheTruncatedCostAndIsRefusedWhileItCannotBeUsed) {
  numbers->manaCost = 40.9f;
  EnterWith("4001");
  EXPECT_EQ(SkillButton().GetNode().Parent()->FindChild("cost/amount")->Get<Text>()->GetText(), "40");
  TapSkill();
  EXPECT_EQ(Mana(), 60);
  // Of the 3 s of cooldown a little has passed, and the label drops the fraction.
  Play(R"(expect "2")");
  TapSkill();
  EXPECT_EQ(Mana(), 60) << "cooling down";

  // After the cooldown 60 mana still covers the cost of 40, so the next tap leaves 20 and only
  // then does the low mana sign appear.
  Play("wait 3\nexpect-not #cooldown\nexpect-not #lowMana");
  TapSkill();
  Play("wait 3.1\nexpect #lowMana");
  TapSkill();
  EXPECT_EQ(Mana(), 20) << "short of mana";

  Caster().RegenMana(80);
  Play("expect-not #lowMana");
  Kill(Caster());
  TapSkill();
  EXPECT_EQ(Mana(), 100) << "dead";
}

TEST_F(SkillButtonTest, TheBannerDarkensTheFieldForLongerAfterAnAimedClass) {
  EnterWith("4001");
  for (const auto& [classType, seconds] : {std::pair{2, 1.7}, {3, 1.0}}) {
    record->classType = classType;
    // Called directly, so the class can be changed on the record between rounds and the second use
    // comes before the 3 s cooldown of the first is over.
    SkillButton().GetSkill()->OnInvokeSkill();
    Play("wait 0.05\nexpect-not #dusk");
    Play(fmt::format("wait {}\nexpect #dusk\nwait 0.12\nexpect-not #dusk", seconds));
  }
}

TEST_F(SkillButtonTest, AnUnknownSkillOrNoneDoesNothing) {
  EnterWith("9");
  TapSkill();
  EXPECT_EQ(Mana(), 100);
  EXPECT_FALSE(SkillButton().GetDpsSingleSkill());

  record->skill.active = nullptr;
  SkillButton().SetUpSkillButton(Caster());
  EXPECT_FALSE(SkillButton().GetNode().Parent()->FindChild("cost")->IsActive());
}

TEST_F(SkillButtonTest, TheFindersOfferOnlyTheirKindWhenItIsReady) {
  EnterWith("3002");
  Play("wait 2");
  const PlantController& other = *Battle().GetPlants().back();
  EXPECT_TRUE(SkillButton().GetTankHpSkill(Caster()));
  EXPECT_FALSE(SkillButton().GetTankHpSkill(other));
  EXPECT_FALSE(SkillButton().GetTankDefSkill(Caster()));

  SkillButton().GetSkill()->OnInvokeSkill();
  Play("wait 2.9");
  EXPECT_FALSE(SkillButton().GetTankHpSkill(Caster()));
  Play("wait 0.2");
  EXPECT_TRUE(SkillButton().GetTankHpSkill(Caster()));
  // The use above left 70, so this leaves 29, one short of the cost. The cooldown is over, and
  // mana alone makes the finder refuse.
  Caster().ConsumeMana(41);
  EXPECT_FALSE(SkillButton().GetTankHpSkill(Caster()));
}

// The cooldown is over when it is less than the time since the last use: not at exactly 3 s, but a frame later.
TEST_F(SkillButtonTest, TheCooldownIsOverOneFrameAfterItsLastSecond) {
  EnterWith("3002");
  SkillButton().GetSkill()->OnInvokeSkill();
  // The frames add up: the checks come after 179, 180 and 181, and 180 frames are exactly 3 s.
  for (const auto [frames, over] : {std::pair{179, false}, {1, false}, {1, true}}) {
    for (int frame = 0; frame < frames; ++frame) session.Frame();
    EXPECT_EQ(SkillButton().GetSkill()->IsCooldownTimeout(), over) << Time::SinceSceneStart();
  }
}

TEST(SkillKindTest, FollowsTheClassAndTheParityOfTheFourthDigit) {
  EXPECT_EQ(KindOfSkill("1003"), SkillKind::FarmSingle);
  EXPECT_EQ(KindOfSkill("1110"), SkillKind::FarmAoe);
  // Only the fourth digit decides, here an odd 1; the fifth is ignored. Odd means single for
  // classes 1 and 2, but in class 4 the even 4002 is the single heal. An id that is too short, has
  // no digit in fourth place or starts with an unknown class gives no kind.
  EXPECT_EQ(KindOfSkill("20012"), SkillKind::DpsSingle);
  EXPECT_EQ(KindOfSkill("4002"), SkillKind::SupportSingleHeal);
  for (const char* id : {"", "200", "200x", "5001"}) EXPECT_FALSE(KindOfSkill(id)) << id;
}

class AimingTest : public SkillTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { EnterWith(GetParam()); }

  void ExpectCancelled() {
    // The missing cooldown matters to the callers too: they tap again at once.
    Play("expect-not #guide\nexpect-not #cancelSkill\nexpect-not #cooldown");
    EXPECT_EQ(Mana(), 100);
  }
};

TEST_P(AimingTest, StrayingFromTheLanesOrEndingOnTheZoneCancels) {
  // The points leave the lanes at the top, the bottom and the left. Each drag comes back to (3,
  // -1) before the release, so it is the straying that cancels and not where the drag ends.
  for (const Vec2 stray : {Vec2(3, -0.1f), Vec2(8, -3.8f), Vec2(-6.6f, -2)}) {
    TapSkill();
    Play("expect #guide\nexpect #cancelSkill");
    DragThrough({{3, -1}, stray, {3, -1}});
    ExpectCancelled();
  }
  TapSkill();
  Play("tap #cancelSkill");
  ExpectCancelled();
}

INSTANTIATE_TEST_SUITE_P(EachAimedSkill, AimingTest, testing::Values("1001", "1002", "2001", "2002"));

TEST_F(SkillButtonTest, AFingerCancelsOnTheZoneButMayPassOverIt) {
  EnterWith("2001");
  constexpr int kFinger = 7;
  const Vec2 lane{3, -2};
  TapSkill();
  // Looked up after the tap, because the zone is shown only during aiming. It lies off the lanes,
  // yet a finger that crosses it and returns still fires, unlike one that strays elsewhere.
  const Vec2 zone = Camera::ScreenToWorld(ScreenRect(FindFirst<CancelBtnSkillController>()).Center());
  DragThrough({lane, zone}, kFinger);
  EXPECT_EQ(Mana(), 100);
  TapSkill();
  DragThrough({lane, zone, lane}, kFinger);
  EXPECT_EQ(Mana(), 70);
}

TEST_F(SkillButtonTest, AnotherButtonOrTheCastersDeathEndsTheAiming) {
  EnterWith("2001");
  TapSkill();
  Play("tap #skill:2\nwait 0.1\nexpect-not #guide");
  TapSkill();
  Kill(Caster());
  // With the caster dead, a release on the lanes must neither fire nor cost anything.
  DragThrough({{3, -2}});
  Play("expect-not #guide");
  EXPECT_EQ(Mana(), 100);
}

TEST_F(SkillButtonTest, ATutorialAimsInThePlayersPlace) {
  numbers->aoeDmg = 2;
  EnterWith("2002");
  const Ref<EnemyController> enemy = Target({6, -2});
  SkillButton().SetIsTut(true);
  SkillButton().ActiveSkill();
  Play("wait 0.1");
  // During the tutorial the player's own drag neither fires nor costs mana; only AutoInvokeSkill
  // below does.
  DragThrough({{0, -1}});
  EXPECT_EQ(Mana(), 100);

  SkillButton().SetCancel(true);
  FindFirst<DpsAoeSkillController>()->AutoInvokeSkill(enemy->Position());
  SkillButton().SetIsTut(false);
  Play("wait 1.5");
  // With the tutorial over, this drag must not fire a second time: one use, 2 * 100 damage and 30
  // mana.
  DragThrough({{0, -1}});
  EXPECT_NEAR(Lost(enemy), 200, kSpread);
  EXPECT_EQ(Mana(), 70);
}

// Every box's zone lies off the lanes, so that a release on their very corner fires, in a window of any shape.
TEST_F(SkillButtonTest, NoCancelZoneCoversTheLanes) {
  EnterWith("2001");
  for (const char* window : {"1280 720", "1600 720", "960 720", "1024 768", "1440 720"}) {
    SCOPED_TRACE(window);
    Play(fmt::format("window {}\nwait 0.1", window));
    // Shows the zone of every box at once, so that each can be measured in the present window and
    // not just the caster's.
    for (const Ref<SkillButtonController>& button : FindAll<SkillButtonController>()) button->EnableCancelBtn();
    Play("wait 0.1");
    for (const Ref<CancelBtnSkillController>& zone : FindAll<CancelBtnSkillController>()) {
      const Rect onScreen = ScreenRect(zone);
      const Rect covered{Camera::ScreenToWorld(onScreen.min), Camera::ScreenToWorld(onScreen.max)};
      EXPECT_TRUE(covered.Intersection(AimedSkillController::kLanes).Empty())
          << covered.min.x << " " << covered.min.y << " to " << covered.max.x << " " << covered.max.y;
    }
    for (const Ref<SkillButtonController>& button : FindAll<SkillButtonController>()) button->HideCancelBtn();

    // Refills the mana for the use in each window. The wait at the end of the round lets the 3 s
    // cooldown pass, without which the next tap would be refused.
    Caster().RegenMana(100);
    const float before = Mana();
    TapSkill();
    DragThrough({{0, -1}, AimedSkillController::kLanes.min});
    EXPECT_EQ(Mana(), before - 30);
    Play("wait 3.2");
  }
}

}  // namespace
}  // namespace qm
