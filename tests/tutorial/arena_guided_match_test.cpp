#include <gtest/gtest.h>

#include "arena/match/brains/brain_item_controller.h"
#include "arena/match/pvp_game_play_controller.h"
#include "arena/match/pvp_player_controller.h"
#include "data/pvp_level_data_controller.h"
#include "engine/base/time.h"
#include "tests/support/game_test.h"
#include "tests/tutorial/stray_tap.h"
#include "tutorial/overlays/tutorial_overlay.h"

namespace qm {
namespace {

/// The guided match's scene over a match that the local server granted.
class ArenaGuidedMatch : public GameTest {
 protected:
  void Enter(bool guided) {
    Play("profile veteran \n arena pvp_free");
    PvpLevels().SetTut(guided);
    Play("scene PvPGamePlayTutorial \n wait 0.2");
  }
  static BrainItemController& Brains() { return *PvpGamePlayController::Instance()->GetPlayer(1)->GetBrainItem(); }
  static int FirstPrice() { return Brains().Buttons().front()->GetBrainRequire(); }
  void TapPause() { Play(StrayTap("playerHud/pause")); }
  static bool Quitting() { return static_cast<bool>(TutorialFocus::FindVisible("quitPanel/stay")); }
};

TEST_F(ArenaGuidedMatch, EachStepHoldsTheMatchUntilItsTapAndAnEarlyTapStopsNothing) {
  Enter(true);
  Play("wait 1.5 \n expect #rivalLanes/tip");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap #rivalLanes \n wait 0.5 \n expect #ownLanes/tip");
  EXPECT_EQ(Time::Scale(), 0) << "the match stays still between the first two steps";
  Play("tap #ownLanes \n wait 0.1");
  EXPECT_EQ(Time::Scale(), 1);

  // A brain dropped before any was collected is pointed out; tapped before its hand comes, the match runs on.
  Brains().SpawnDropBrain(1, Vec3{2, -4, 0});
  Play("wait 0.05 \n tap #collect/tap \n wait 0.6");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Brains().BrainQuantity(), 1);

  // Later drops are ordinary, and the last step waits until the first throw can be paid for.
  Brains().SpawnDropBrain(1, Vec3{2, -4, 0});
  Play("wait 0.6 \n expect-not #collect/tap");
  Brains().AddBrain(FirstPrice() - 2);
  Play("wait 0.6 \n expect-not #throw/tap");
  Brains().AddBrain(1);
  Play("wait 0.6 \n expect #throw/tap");
  EXPECT_EQ(Time::Scale(), 0);
  Play("tap #throw/tap \n wait 0.3");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(PvpLevels().IsTut());
  EXPECT_EQ(Brains().BrainQuantity(), 0) << "the tap threw the first enemy";
  Play("expect-not #throw/tap");
}

// While the match stands still between the sides' steps the lesson takes the taps; once it runs on towards the first
// brain, the match is the player's.
TEST_F(ArenaGuidedMatch, TakesTheTapsBetweenTheSidesButLeavesTheRunningMatchToThePlayer) {
  Enter(true);
  Play("wait 1.5 \n tap #rivalLanes");
  TapPause();
  Play("wait 0.5 \n expect #ownLanes/tip");
  EXPECT_FALSE(Quitting());
  Play("tap #ownLanes \n wait 0.5");
  TapPause();
  EXPECT_TRUE(Quitting()) << "the veil over the running match takes no tap";
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ArenaGuidedMatch, WithoutTheTutorialFlagTheCounterOffersNoThrow) {
  Enter(false);
  Play("wait 1.6 \n tap #rivalLanes \n wait 0.5 \n tap #ownLanes");
  Brains().AddBrain(FirstPrice());
  Play("wait 0.6 \n expect-not #throw/tap");
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace qm
