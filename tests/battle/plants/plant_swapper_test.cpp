/*
 * Checks the button that moves a plant from one plot to another, and the search for a plot worth
 * swapping with. A swap takes a press on the button, a choice of the plant's plot and a choice of
 * the target; after that the button cools down. The fixture counts the messages it hears by type,
 * which shows whether the swap and its tutorial were announced.
 */
#include "battle/plants/plant_swapper_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "tests/battle/plants/plant_fixture.h"

namespace qm {
namespace {

using testing::Contains;

class PlantSwapperTest : public PlantTest, public Object, public IMessageHandle {
 protected:
  // The members below are initialised before this body runs, so the field and its swapper already
  // exist when the data nodes, the level and the subscriptions are set up. A message sent while
  // the field is built would not be counted.
  PlantSwapperTest() {
    Build(R"(<Node><GameClientDatabase enabled="false"/><DataController enabled="false"/></Node>)");
    User().nextLevel = PlantSwapperController::UNLOCK_LEVEL;
    Bus().AddSubcriber(ObserverMessageType::Change_Plant_Position, this);
    Bus().AddSubcriber(ObserverMessageType::OnSwapHeroTutorial, this);
  }
  void Handle(const Message& message) override { ++heard[message.type]; }

  // Must stay declared ahead of swapper and plots, which are looked up in it in order of
  // declaration.
  Node& field = Build(R"(<Node>
    <Node name="plots" from="battle/plants/plots"/>
    <Node from="battle/hud/swapper"><PlantSwapperController plots="#plots/*"/></Node>
  </Node>)");
  Ref<PlantSwapperController> swapper = field.GetInChildren<PlantSwapperController>();
  std::vector<Ref<PlotController>> plots = field.GetAllInChildren<PlotController>();
  std::map<ObserverMessageType, int> heard;
};

TEST_F(PlantSwapperTest, ItIsHiddenBeforeLevelSix) {
  User().nextLevel = 5;
  Run(2);
  EXPECT_FALSE(swapper->IsActive());
  EXPECT_TRUE(heard.empty());
}

TEST_F(PlantSwapperTest, APlantMovesToAnEmptyPlotAndTheButtonCoolsDownInRealTime) {
  const auto plant = Grow();
  EXPECT_EQ(heard[ObserverMessageType::OnSwapHeroTutorial], 1);
  plots[0]->AddPlant(plant);
  swapper->OnClickSwapper();
  plots[0]->OnSelect();
  plots[3]->OnSelect();
  EXPECT_FALSE(plots[0]->GetPlant());
  EXPECT_EQ(plant->Position(), plots[3]->Position());
  EXPECT_THAT(Texts(), Contains("9s"));

  Time::SetScale(0);
  // The scale of 0 stops scene time, yet the label runs down, so the cooldown goes by real time.
  // It drops fractions and reads 0s before the end, which falls between 9.5 and 10.2 s.
  Run(9.5);
  EXPECT_THAT(Texts(), Contains("0s"));
  EXPECT_FALSE(Shows(swapper, "button/Off"));
  Run(0.7);
  EXPECT_TRUE(Shows(swapper, "button/Off"));
}

TEST_F(PlantSwapperTest, ATapOnAPlotOrItsPlantCountsOnlyWhileTheSwapIsBeingChosen) {
  plots[0]->AddPlant(Grow());
  ClickHandler& tap = *plots[0];
  // A tap before the button is pressed must leave the plot unselected; the same tap afterwards
  // selects it.
  tap.OnPointerClick({});
  EXPECT_FALSE(plots[0]->IsSelected());
  swapper->OnClickSwapper();
  tap.OnPointerClick({});
  EXPECT_TRUE(plots[0]->IsSelected());
}

TEST_F(PlantSwapperTest, ADeathAfterTheFirstChoiceSpendsTheSwap) {
  const auto doomed = Grow();
  plots[0]->AddPlant(doomed);
  swapper->OnClickSwapper();
  plots[0]->OnSelect();
  Hit(doomed, 5000);
  // The dead plant stays where it is, but the swap is still announced once and the cooldown
  // starts, so pressing again leads to no selection.
  plots[1]->OnSelect();
  EXPECT_EQ(plots[0]->GetPlant(), doomed);
  EXPECT_FALSE(swapper->TimeOut());
  EXPECT_EQ(heard[ObserverMessageType::Change_Plant_Position], 1);

  swapper->OnClickSwapper();
  plots[0]->OnSelect();
  EXPECT_FALSE(plots[0]->IsSelected());
}

TEST_F(PlantSwapperTest, ItFindsAnotherPlantAndTheFirstOfTheHealthiest) {
  plots[1]->AddPlant(Place(Record(40)));
  // The argument counts boxes from 1: box 1 is plots[0], and for box 3 the search leaves out
  // plots[2] and finds plots[3]. Of the two at 70 percent the earlier wins. Plants from Place are
  // still hidden and count all the same.
  EXPECT_EQ(swapper->GetPlotCanSwap(1), plots[1]);
  plots[2]->AddPlant(Place(Record(70)));
  plots[3]->AddPlant(Place(Record(70)));
  EXPECT_EQ(swapper->GetPlotCanSwap(1), plots[2]);
  EXPECT_EQ(swapper->GetPlotHasMaxHeal(1), plots[2]);
  EXPECT_EQ(swapper->GetPlotHasMaxHeal(3), plots[3]);
}

}  // namespace
}  // namespace qm
