#include <gmock/gmock.h>

#include <ranges>

#include "core/message_manager.h"
#include "data/game_client_database.h"
#include "engine/scene/scenes.h"
#include "progression/lab/fusion/fusion_plant_controller.h"
#include "tests/support/game_test.h"
#include "tutorial/framework/event_manager.h"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

/// The veteran has not had the fusion lesson, and is shown four new plants of one rarity from the map.
class FusionLessonStart : public GameTest {
 protected:
  void SetUp() override {
    Play(R"(profile veteran
            wait-scene Menu
            wait 0.6
            tap #story/action
            wait 1)");
    std::map<int, std::vector<std::string>> byRarity;
    for (const auto& plant : Database().GetPlantArrayCanFusion()) byRarity[plant->rarity].push_back(plant->id);
    for (const auto& ids : byRarity | std::views::values) {
      if (ids.size() >= 4) plantIds.assign(ids.begin(), ids.begin() + 4);
    }
    ASSERT_THAT(plantIds, SizeIs(4));
    Bus().SendMessage(ObserverMessageType::OnClaimPvePlantReward, {plantIds});
  }

  std::vector<std::string> plantIds;
};

/// The same, walked up to its first plant.
class FusionLessonTest : public FusionLessonStart {
 protected:
  void SetUp() override {
    FusionLessonStart::SetUp();
    Play(R"(wait-for #back/tap
            wait 1
            tap #back/tap
            wait-for #labTab/tap
            wait 1
            tap #labTab/tap
            wait-for #room/tap
            wait 1
            tap #room/tap
            wait-for #plant1/tap
            wait 1)");
    tab = FindFirst<FusionPlantController>();
    ASSERT_TRUE(tab);
  }

  Ref<FusionPlantController> tab;
};

TEST_F(FusionLessonTest, PutsTheFirstThreePlantsInOnceEachAndFusesThemForNothing) {
  const int gold = User().Gold();
  EXPECT_TRUE(tab->IsTut());
  // A second tap within half a second of the first is not taken: the second plant waits for its own.
  Play("tap #plant1/tap \n wait 0.1 \n tap #plant2/tap \n wait 0.1");
  EXPECT_TRUE(tab->HasExistId(plantIds[0]));
  EXPECT_FALSE(tab->HasExistId(plantIds[1]));
  Play(R"(expect #plant2/tap
          wait 1
          tap #plant2/tap
          wait-for #plant3/tap
          wait 1
          tap #plant3/tap
          wait-for #fuseButton/tap
          wait 1)");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(tab->HasExistId(plantIds[i])) << i;
  EXPECT_FALSE(tab->HasExistId(plantIds[3])) << "only the first three are used";
  EXPECT_EQ(tab->Price(), 0);

  Play("tap #fuseButton/tap \n wait-for #plant_result/ok 5");
  const auto sent = Sent("/api/lab/fusion/hero");
  ASSERT_THAT(sent, SizeIs(1));
  for (int i = 0; i < 3; ++i) EXPECT_THAT(sent[0].body.value_or(""), HasSubstr(plantIds[i]));
  EXPECT_THAT(sent[0].body.value_or(""), Not(HasSubstr(plantIds[3])));
  EXPECT_EQ(User().Gold(), gold) << "the lesson's fusion is free";
  EXPECT_FALSE(tab->IsTut()) << "the lesson ends with its fusion";
  EXPECT_FALSE(Tutorials().HasTutRunning());
}

TEST_F(FusionLessonStart, ATapWhileTheNextStepIsOnItsWayLeavesTheMenuWhereTheLessonLedIt) {
  // Home is reached, and the story's play button lies bare until the laboratory's step appears.
  Play(R"(wait-for #back/tap
          wait 1
          tap #back/tap
          wait 0.2
          tap 356,551
          wait-for #labTab/tap
          wait 1
          tap #labTab/tap
          wait-for #room/tap)");
}

}  // namespace
}  // namespace qm
