/*
 * The battle hud is bound here to plants placed without a whole battle, and its boxes and mana bar
 * are compared with what happens to those plants. Damage and mana changes go to the plants,
 * healing goes over the message bus, and the results are read from texts, masks and health. The
 * mana bar is also tested alone, on a small tree built in the test.
 */
#include "battle/hud/battle_hub_controller.h"
#include "battle/hud/mana_controller.h"
#include "tests/battle/plants/plant_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class BattleHubTest : public PlantTest {
 protected:
  BattleHubTest() {
    PlantsList roster;
    for (const Ref<PlantController>& plant : plants) roster.AddPlant(plant);
    // There is no advert service here.
    for (const Ref<PlantBoxController>& box : hub->PlantBoxes()) box->GetNode().FindChild("revive")->Destroy();
    Run(1.6);
    hub->EnablePlantBox(roster);
  }

  // The members are initialized in this order before the constructor body runs, so the body finds
  // three plants and a hud to join. Braces evaluate from left to right, which keeps the plant with
  // 40.09 first.
  std::vector<Ref<PlantController>> plants{Place(Record(40.09f)), Place(Record(25)), Place(Record(25))};
  Ref<BattleHubController> hub = Template("battle/hud/hud").Instantiate<BattleHubController>(scene);
};

TEST_F(BattleHubTest, EachPlantHasABoxThatFollowsIt) {
  EXPECT_TRUE(hub->PlantBoxes()[2]->IsActive());
  // Three plants are bound, so the fourth box has to stay hidden.
  EXPECT_FALSE(hub->PlantBoxes()[3]->IsActive());
  EXPECT_THAT(Texts(), IsSupersetOf({"400", "250", "80"}));
  EXPECT_FALSE(hub->CanUseRevivalItem());

  plants[0]->ConsumeMana(70);
  plants[0]->RegenMana(10);
  // The second text of mana starts at 80: 80 - 70 + 10 = 20, a quarter of the full amount, hence a
  // quarter of the width.
  const Ref<Mask> mana = hub->PlantBoxes()[0]->GetNode().FindChild("mana/mask")->Get<Mask>();
  EXPECT_FLOAT_EQ(mana->Opening().Width(), mana->GetNode().Size().x / 4);

  Hit(plants[1], 5000);
  // Ending an item choice must not clear the blur and label that belong to a dead plant.
  hub->CancelUseItem();
  EXPECT_THAT(Texts(), Contains("Revival"));
  EXPECT_TRUE(Shows(hub->PlantBoxes()[1], "blur"));
  EXPECT_TRUE(hub->CanUseRevivalItem());
}

TEST_F(BattleHubTest, HealingGoesToTheFirstOfTheWeakestOrToAllThatLive) {
  // Plants 1 and 2 tie at 250, and the earlier one gets the healing. An amount of 10 adds 100
  // here.
  Bus().SendMessage(ObserverMessageType::OnUseSkill_HealSingle, {0, 10.f});
  EXPECT_FLOAT_EQ(Health(plants[1]), 350);
  EXPECT_FLOAT_EQ(Health(plants[2]), 250);

  Hit(plants[0], 5000);
  // Plant 0 is dead and is passed over although its health is lowest. Plant 2 is now the weakest,
  // 250 + 50 = 300; the healing for all then gives 350 + 200 = 550 and 300 + 200 = 500.
  Bus().SendMessage(ObserverMessageType::OnUseSkill_HealSingle, {0, 5.f});
  Bus().SendMessage(ObserverMessageType::OnUseSkill_HealAll, {0, 20.f});
  EXPECT_EQ(Health(plants[0]), 0);
  EXPECT_FLOAT_EQ(Health(plants[1]), 550);
  EXPECT_FLOAT_EQ(Health(plants[2]), 500);
}

using ManaBarTest = EngineTest;

TEST_F(ManaBarTest, OneFillJumpsAndTheOtherFollows) {
  const Node& bar = Build(R"(<Node>
    <ManaController manaImg="#mana" virtualManaImg="#preview" manaText="#amount" fullManaFx="#glow"/>
    <Node name="preview"><Image fill="left"/></Node>
    <Node name="mana"><Image fill="left"/></Node>
    <Node name="amount"><Text/></Node>
    <Node name="glow"/>
  </Node>)");
  const auto fill = [&](std::string_view name) { return bar.FindChild(name)->Get<Image>()->FillAmount(); };
  const Ref<ManaController> mana = bar.Get<ManaController>();
  mana->SetupMana(100);
  mana->SpentMana(40);
  Run(0.5);
  EXPECT_FLOAT_EQ(fill("mana"), 0.6f);
  // The main fill is at 0.6 at once, while the preview is still halfway from 1 to 0.6 after half a
  // second.
  EXPECT_NEAR(fill("preview"), 0.8, 0.03);
  EXPECT_FALSE(bar.FindChild("glow")->IsActive());
  Run(0.6);

  // From 60, a gain of 30 a second passes 100 within the 2.2 seconds, so the amount has to stop at
  // the maximum, where the glow comes on.
  mana->RegenManaEverySeconds(30);
  Run(2.2);
  EXPECT_EQ(mana->GetCurrentMana(), 100);
  EXPECT_TRUE(bar.FindChild("glow")->IsActive());
}

}  // namespace
}  // namespace qm
