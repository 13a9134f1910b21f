/*
 * Leaves fall during a battle, are collected into a bar and pay for the angry mode, which gives
 * the player a blade. The tests follow that loop: when leaves fall and vanish, how the bar fills
 * and withers, and what the mode costs, blocks and deals. Leaves are collected by tap, by OnSelect
 * or by adding them to the battle directly. Most tests depend on elapsed time, so their waits sit
 * just before and after the moment that matters.
 */
#include "battle/leaves/angry_mode_controller.h"
#include "battle/leaves/booster_rules.h"
#include "battle/leaves/drop_leaf_controller.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(BoosterRules, ABoosterUnlocksAtItsLevelAndInEveryLaterChapter) {
  // The booster opens at chapter 2, level 3. Level 40 of chapter 1 is still too early, while level
  // 1 of chapter 3 is enough, because the level counts only within the booster's own chapter.
  for (const auto& [chapter, level, unlocked] : {std::tuple(1, 40, false), {2, 2, false}, {2, 3, true}, {3, 1, true}}) {
    UserData user;
    user.nextChapter = chapter;
    user.nextLevel = level;
    BoosterData booster{.levelUnlock = 3, .chapterUnlock = 2};
    EXPECT_EQ(HasUnlock(booster, user), unlocked) << chapter << "-" << level;
  }
}

class LeavesTest : public BattleTest {
 protected:
  void EnterWith(int leaves) {
    EnterEmptyField("veteran");
    Battle().AddLeaf(leaves, {3, 0});
  }
  static std::vector<Ref<DropLeafController>> Leaves() { return FindAll<DropLeafController>(); }

  /// Collects the leaves that are out, and gives the seconds until the next one falls.
  double SecondsToNextLeaf() {
    // Leaves that are out must be collected first, or the wait below would end at once with them.
    // The wait is bounded by 20.
    for (const Ref<DropLeafController>& leaf : Leaves()) leaf->OnSelect();
    const double start = Time::Now();
    session.WaitUntil([] { return !Leaves().empty(); }, 20);
    return Time::Now() - start;
  }
};

TEST_F(LeavesTest, NothingFallsOrShowsBeforeABoosterIsUnlocked) {
  EnterEmptyField("new");
  Play("wait 6\nexpect-not #leafBar\nexpect-not #angry\nexpect #smallhealth");
  EXPECT_THAT(Leaves(), IsEmpty());
}

TEST_F(LeavesTest, ATappedLeafCountsOnceAndFliesToTheBar) {
  EnterEmptyField("veteran");
  Play("wait 1.5");
  const Ref<DropLeafController> leaf = Leaves().at(0);
  Play("tap #leaf_00");
  // The same leaf is selected again after the tap, and "x1" shows that it was not counted twice.
  leaf->OnSelect();
  Play("expect \"x1\"\nexpect #flying_leaf_00\nwait 0.7\nexpect-not #flying_leaf_00");
}

TEST_F(LeavesTest, ALeafLiesForFiveSecondsAndNoneOutlastsTheBattle) {
  EnterEmptyField("veteran");
  const SpawnRef<DropLeafController> first = Leaves().at(0);
  Play("wait 6");
  // At this point the leaf lies somewhere between -2.75 and -0.65. After 10.5 seconds in all, it
  // has to be gone.
  EXPECT_NEAR(first->Position().y, -1.7, 1.05);
  Play("wait 4.5");
  EXPECT_FALSE(first);

  // The highest leaf is the one most surely still in the air. At least one leaf must be out here,
  // since max needs a non-empty range.
  const Ref<DropLeafController> falling =
      std::ranges::max(Leaves(), {}, [](const auto& it) { return it->Position().y; });
  Battle().QuitGame();
  Play("wait 0.05");
  EXPECT_FALSE(falling);
}

TEST_F(LeavesTest, OnlyTheFirstFiveKillsShortenTheInterval) {
  EnterEmptyField("veteran");
  for (int i = 0; i < 7; ++i) Kill(*Place("1001", {8, -1, 0}));
  // The first interval was already running when the enemies died, so it is thrown away and only
  // the next, complete one is measured. Of the seven kills, two must have no effect on it.
  SecondsToNextLeaf();
  EXPECT_NEAR(SecondsToNextLeaf(), 2.952, 0.03);
}

TEST_F(LeavesTest, AFullBarWithersAfterItsWaitUntilALeafIsCollected) {
  EnterWith(5);
  Play("wait 8\nexpect #fullBar");
  // The bar is full, so this leaf leaves the count at 5, but it starts the wait again: 9.9 seconds
  // later nothing has withered.
  Battle().AddLeaf(1, {3, 0});
  Play("wait 9.9\nexpect \"x5\"\nwait 2.3\nexpect \"x2\"\nexpect-not #fullBar\nexpect #angry/short");
  // One leaf more turns 2 into 3 and stops the withering, so the count is unchanged 12 seconds
  // later.
  Battle().AddLeaf(1, {3, 0});
  Play("wait 12\nexpect \"x3\"");
}

TEST_F(LeavesTest, TheAngryModeNeedsItsLeavesAndStopsTheFallWhileItActs) {
  EnterWith(4);
  // Four leaves are one too few: the tap must neither spend them nor bring out the blade.
  Play("wait 1.5\ntap #angry\nexpect \"x4\"\nexpect-not #blade");
  Battle().AddLeaf(1, {3, 0});
  Play("expect-not #angry/short\ntap #angry\nexpect \"x0\"\nexpect #angryScene\nexpect-not #angry/short");

  // The bar is full again while the mode acts, and a tap must not spend it a second time.
  Battle().AddLeaf(5, {3, 0});
  Play("wait 1\ntap #angry\nexpect \"x5\"");
  EXPECT_GT(SecondsToNextLeaf(), 5);
  Play("expect-not #blade\nexpect #countdown\ntap #angry\nexpect #blade");
}

TEST_F(LeavesTest, TheCooldownCountsRealTime) {
  EnterWith(5);
  FindFirst<AngryModeController>()->UseBooster();
  Play("wait 6.1\nexpect \"4s\"\nexpect-not #angryScene");
  // The first 6.1 seconds leave "4s" on the countdown. The other 5.5 pass with game time stopped,
  // and the countdown has to finish within them all the same.
  Time::SetScale(0);
  Play("wait 5.5\nexpect-not #countdown\nexpect #angry/short");
}

TEST_F(LeavesTest, TheBladeKeepsTheShareOfTheAttackThatItWasArmedWith) {
  EnterWith(5);
  const Ref<EnemyController> enemy = Place("1001", {6, -1, 0});
  auto& stats = enemy->GetEnemyData().stats;
  // The enemy must survive the cut and take it undiminished, so that the lost health equals the
  // damage dealt.
  stats.currentHP = stats.maximumHP = 100000;
  stats.defense = 0;
  // The share is taken before a plant is killed below. Computed afterwards it would be smaller,
  // and the test could not tell a fixed share from a current one.
  const int expected = Battle().GetDmgOfAllLivePlant() * 40 / 100;
  Play("wait 1.5\ntap #angry");
  Kill(*Battle().GetPlants().front());
  Play("drag 700,370 1270,370");
  EXPECT_NEAR(100000 - stats.currentHP, expected, 5);
}

TEST_F(LeavesTest, AButtonWithoutItsRecordDoesNothing) {
  Start(1, 1, "veteran");
  // The record is changed between Start and Enter, before the battle is built, so the angry button
  // finds none of its type. Its tap must leave the five leaves alone.
  User().boosterData.boosters.front()->type = "calmmode";
  Enter();
  Play("wait 1.5");
  Battle().AddLeaf(5, {3, 0});
  Play("tap #angry\nexpect \"x5\"\nexpect-not #blade");
  EXPECT_THAT(Leaves(), SizeIs(1));
}

}  // namespace
}  // namespace qm
