/*
 * Drives a scroll view and a carousel with drags, flicks, the wheel and direct calls, then checks
 * where they come to rest. The list tests share one tree, a 500 unit window over rows of a given
 * height with a scrollbar beside it. Time matters here: a run lets springs, coasting and glides
 * play out between one input and the next check.
 */
#include "engine/ui/carousel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace qm {
namespace {

class ScrollingTest : public UiTest {
 protected:
  void ShowList(float contentHeight, bool shown = true) {
    Show(fmt::format(R"(<Node name="list" size="500" active="{}"><ScrollView content="#rows" verticalScrollbar="#bar"/>
        <Node name="rows" anchor="top" pivot="top" size="500 {}"><Node name="item" anchor="top" y="-900"/></Node>
        <Node name="bar" x="300" size="20 500"><Scrollbar handle="#handle"/><Node name="handle"/></Node></Node>)",
                     shown, contentHeight));
    list = At("list").Get<ScrollView>();
  }
  // The content hangs from the top, so this is 0 at the start of the list and grows as it scrolls
  // down.
  float Scrolled() const { return list->Content().AnchoredPosition().y; }

  Ref<ScrollView> list;
};

TEST_F(ScrollingTest, ResistsBeyondAnEdgeAndSpringsBackWhilePaused) {
  // The rows are shorter than the window, so there is nothing to scroll and the bar hides.
  ShowList(200);
  EXPECT_FALSE(At("list/bar").IsActive());
  Time::SetScale(0);
  Press({0, 0});
  Move({30, -100});
  // A pull of 100 beyond the edge moves the content only about half as far.
  EXPECT_NEAR(Scrolled(), -49.5, 0.1);
  EXPECT_EQ(list->Content().AnchoredPosition().x, 0);
  Release({30, -100});
  Run(1.5);
  EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(ScrollingTest, CoastsAfterAFlickUntilItIsPressed) {
  ShowList(9000);
  Press({0, 0});
  // Many small moves, because the flick's speed comes from the motion before the release.
  for (int y = 20; y <= 200; y += 20) Move({0, y});
  Release({0, 200});
  const float speed = list->velocity.y;
  EXPECT_GT(speed, 900);
  Run(1);
  // One second of coasting leaves about 13.5 percent of the speed.
  EXPECT_NEAR(list->velocity.y / speed, 0.135, 0.005);
  EXPECT_GT(Scrolled(), 600);
  Press({0, 0});
  EXPECT_EQ(list->velocity.y, 0);
}

TEST_F(ScrollingTest, GoesWhereTheWheelTheBarAndTheCodeSendIt) {
  ShowList(2000);
  list->movementType = MovementType::Clamped;
  Move({0, 0});
  // Already at the top, the clamped list ignores these notches; the two downward ones then count
  // in full, 90 units each.
  Feed(WheelInput{{0, 3}});
  Feed(WheelInput{{0, -2}});
  EXPECT_FLOAT_EQ(Scrolled(), 180);
  Tap({300, -245});
  // 1 is the end of the list, and the handle covers 500 / 2000 of the bar at its bottom.
  EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
  EXPECT_EQ(At("list/bar/handle").Anchors(), (Rect{{0, 0}, {1, 0.25f}}));
  list->SetNormalizedPosition(Vec2(0));
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollingTest, WhatIsSetOnAListThatWasNeverShownHoldsWhenItAppears) {
  ShowList(2000, /*shown=*/false);
  list->SetNormalizedPosition({0, 0.4f});
  Node& row = At("list/rows").AddChild("row");
  row.Add<Text>()->SetText("Heather");
  Step();
  At("list").SetActive(true);
  Run(0.5);
  // The list can scroll by 2000 - 500 = 1500, and 0.4 of that is 600.
  EXPECT_NEAR(Scrolled(), 600, 0.01);
  EXPECT_TRUE(row.IsActive());
  EXPECT_EQ(row.Get<Text>()->GetText(), "Heather");
  EXPECT_TRUE(At("list/bar").IsActive());
  const Rect handle = At("list/bar/handle").Anchors();
  // The handle takes 0.25 of the bar, and 0.75 * (1 - 0.4) = 0.45 remains below it.
  EXPECT_NEAR(handle.min.y, 0.45, 0.001);
  EXPECT_NEAR(handle.max.y, 0.7, 0.001);
}

TEST_F(ScrollingTest, ACarouselSnapsReplacesItsGlideAndWrapsTheShortWay) {
  Show(R"(<Node name="ring" size="900"><Carousel totalCount="4" itemSpacing="200" wrap="true"/></Node>)");
  const auto ring = At("ring").Get<Carousel>();
  std::vector<int> selections;
  ring->onSelectionChanged.Connect(ring, [&](int index) { selections.push_back(index); });
  Press({0, 0});
  Move({140, 0});
  Run(0.5);
  // Dragging right by 140 of 200 goes back 0.7, which wraps from 0 to 3.3 and holds there until
  // the release.
  EXPECT_FLOAT_EQ(ring->ScrollPosition(), 3.3f);
  Release({140, 0});
  Run(0.5);
  EXPECT_EQ(ring->ScrollPosition(), 3);

  ring->ScrollTo(2, 1, Ease::Linear, [] { FAIL() << "a replaced glide never arrives"; });
  ring->ScrollTo(0, 1, Ease::Linear);
  Run(0.5);
  // From 3 to 0 is one step forward across the end, so halfway is 3.5 and not 1.5.
  EXPECT_NEAR(ring->ScrollPosition(), 3.5, 0.01);
  Run(1);
  EXPECT_EQ(ring->ScrollPosition(), 0);
  // A selection is reported when its glide starts: 2 is listed although that glide was replaced.
  EXPECT_THAT(selections, testing::ElementsAre(3, 2, 0));
}

}  // namespace
}  // namespace qm
