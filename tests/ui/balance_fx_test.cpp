/*
 * Checks two balance effects on opposite clocks: a rolling count that stops with the game's time
 * scale, and flying pictures that ignore it. Both tests set the scale to 0 to tell the clocks
 * apart, and look at the values or nodes between timed runs.
 */
#include "ui/balance_fx.h"
#include "core/smart_pool.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BalanceFxTest = EngineTest;

TEST_F(BalanceFxTest, ACountRollsInGameTimeAfterItsDelay) {
  const auto owner = Make<SmartPool>();
  std::vector<int> shown;
  std::string events;
  BalanceFx::Roll(
      owner, 500, 100, std::function<void(int)>([&](int value) { shown.push_back(value); }),
      [&] { events += "start@" + std::to_string(shown.size()); },
      [&] { events += " end@" + std::to_string(shown.back()); });
  Run(0.15);
  EXPECT_THAT(shown, IsEmpty());
  Run(0.3);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(events, "start@0");
  // Halfway through the roll, which adds 100 to 500.
  EXPECT_NEAR(shown.back(), 550, 5);

  Time::SetScale(0);
  Run(1);
  EXPECT_NEAR(shown.back(), 550, 5);
  Time::SetScale(1);
  Run(0.3);
  EXPECT_EQ(shown.back(), 600);
  EXPECT_EQ(events, "start@0 end@600");
}

TEST_F(BalanceFxTest, SpentPicturesFlyInRealTimeAndGoBackToThePool) {
  Make<SmartPool>();
  const Template picture("samples/box");
  Node& bar = scene.AddChild("bar");
  Node& icon = bar.AddChild("icon");
  icon.SetPosition({2, 1, 0});
  Time::SetScale(0);

  BalanceFx::FlyOff(bar, picture, icon, {-1, 4, 0}, BalanceFx::kCoinPictures);
  std::vector<Ref<Node>> coins;
  for (Node& child : bar.Children()) {
    // The icon shares the bar with the pictures, and used pictures stay there inactive, so both
    // are left out.
    if (&child != &icon && child.IsActive()) coins.emplace_back(child);
  }
  ASSERT_EQ(coins.size(), 5u);
  for (const auto& coin : coins) {
    EXPECT_LE(std::abs(coin->Position().x - 2), 0.5f);
    EXPECT_LE(std::abs(coin->Position().y - 1), 0.5f);
  }
  Run(0.52);
  EXPECT_FALSE(coins.front()->IsActive());
  EXPECT_TRUE(coins.back()->IsActive()) << "the last leaves 0.16 s after the first";
  Run(0.2);
  for (const auto& coin : coins) EXPECT_FALSE(coin->IsActive());

  BalanceFx::FlyOff(bar, picture, icon, {0, 4, 0}, 1);
  std::vector<Vec3> drop;
  for (Node& child : bar.Children()) {
    if (&child != &icon && child.IsActive()) drop.push_back(child.Position());
  }
  // A single picture starts exactly at the icon, without the scatter of up to 0.5 that the five
  // were allowed.
  EXPECT_THAT(drop, ElementsAre(Vec3{2, 1, 0}));
}

}  // namespace
}  // namespace qm
