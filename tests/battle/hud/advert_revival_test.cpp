/*
 * Revival by advert is driven from tap to outcome: a dead plant offers a button, the video stops
 * game time, and its end brings the plant back or merely lets the battle go on. Plants are killed
 * directly, Play scripts act on the screen, and the checks read the time scale, the plants' state
 * and the requests sent.
 */
#include "battle/hud/plant_box_controller.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using testing::IsEmpty;

class AdvertRevivalTest : public BattleTest {
 protected:
  void KillAllFrom(size_t first) {
    for (const Ref<PlantController>& plant : Battle().GetPlants() | std::views::drop(first)) Kill(*plant);
  }
};

TEST_F(AdvertRevivalTest, AVideoPausesTheBattleAndRevivesThePlantOnce) {
  EnterEmptyField();
  const Ref<PlantController> plant = Battle().GetPlants().front();
  Kill(*plant);
  Play("tap #revive\nwait 2");
  EXPECT_EQ(Time::Scale(), 0);
  Play("wait-gone \"Revival\" 10\nexpect-not #revive\nexpect-not #box/blur");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(plant->GetPlantData()->stats.PercentHp(), 100);

  // The second death comes after a revival already granted, so the box still says "Revival" but
  // has no advert button.
  Kill(*plant);
  Play("wait 0.5\nexpect \"Revival\"\nexpect-not #revive");
}

TEST_F(AdvertRevivalTest, AVideoThatIsClosedEarlyOnlyResumesTheBattle) {
  EnterEmptyField();
  KillAllFrom(3);
  Play("tap #revive\ntap #closeAdvert\nwait 1\nexpect \"Revival\"");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertRevivalTest, NoneIsOfferedWithoutAVideo) {
  Play("profile new\nadverts off");
  EnterEmptyField();
  KillAllFrom(3);
  Play("wait 0.5\nexpect \"Revival\"\nexpect-not #revive");
}

TEST_F(AdvertRevivalTest, AfterAWipeTheButtonDoesNothing) {
  EnterEmptyField();
  Play("wait 1");
  Battle().GetPlants().front()->DamageTracking(10);
  KillAllFrom(0);
  Play("wait 0.02");
  // The handler is called directly, not by a tap, so the refusal has to come from the controller
  // and not from a hidden button.
  FindFirst<PlantBoxController>()->OnRevivalByAds();
  EXPECT_THAT(PlayToResult(), testing::HasSubstr(R"("result":"lose")"));
  EXPECT_THAT(Sent("/api/ads"), IsEmpty());
}

TEST_F(AdvertRevivalTest, ARewardThatArrivesAfterAWipeRevivesNobody) {
  EnterEmptyField();
  KillAllFrom(1);
  Play("tap #revive\nwait 1");
  // The remaining plants die while the video is still running. Its finish is reported all the
  // same, but the reward finds a lost battle and must leave everyone dead.
  KillAllFrom(0);
  Play("wait 6\nexpect-sent /api/ads/finish");
  EXPECT_THAT(Battle().GetAlivePlants(), IsEmpty());
}

}  // namespace
}  // namespace qm
