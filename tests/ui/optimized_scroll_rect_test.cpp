/*
 * Checks a scrolling list that reuses a few cells for many items: which items have cells, where
 * those cells lie and how many cells get made. ShowList or ShowGrid builds a fresh canvas and
 * binds the list, and each cell's tag then tells which item it holds. Depth turns an item's
 * position into a distance from the top of the view. With rows of 84 and margins of 8, the first
 * row rests at 8 and the last at 500 - 8 - 84 = 408, the two numbers that recur below.
 */
#include "ui/optimized_scroll_rect.h"

#include "core/smart_pool.h"
#include "tests/engine/ui/ui_test.h"

namespace qm {
namespace {

/// A view of 500 units with rows 100 apart. Each cell is tagged with the item that it shows.
class RecyclingListTest : public UiTest {
 protected:
  // The old canvas goes first, so a test can call this repeatedly and CellsEverMade counts only
  // the latest list's cells. A count of -1 makes the list endless.
  void ShowList(int count, std::string_view kind = R"(from="ui/recycling_list")", std::string_view changes = "") {
    if (canvas) canvas->Destroy();
    Show(fmt::format(R"(<SmartPool/><Node name="list" size="500" {}>{}</Node>)", kind, changes));
    list = At("list").Get<OptimizedScrollRect>();
    list->Bind<Node>(Template("samples/cell"), count,
                     [](Node& cell, int index) { cell.SetTag(fmt::to_string(index)); });
    Step();
  }
  void ShowGrid(int count) { ShowList(count, R"(from="ui/recycling_grid" columns="3" cell="100 84" spacing="16")"); }

  /// Parked ones too.
  size_t CellsEverMade() const { return canvas->GetAllInChildren<Vantrel::Tools::PoolIdentify>().size(); }
  /// How far below the top of the view the item's cell begins.
  float Depth(int index) const { return list->Viewport().LocalRect().max.y - list->GetBounds4Item(index).max.y; }

  void ExpectWindow(int start, int end) const {
    EXPECT_EQ(list->ItemTypeStart(), start);
    EXPECT_EQ(list->ItemTypeEnd(), end);
    ExpectCellsInOrder();
  }
  // The end is exclusive: with items 3 to 7 in cells, the start is 3 and the end 8.
  void ExpectCellsInOrder() const {
    int index = list->ItemTypeStart();
    for (const Node& cell : list->Content().Children()) EXPECT_EQ(cell.Tag(), fmt::to_string(index++));
    EXPECT_EQ(index, list->ItemTypeEnd());
  }

  Ref<OptimizedScrollRect> list;
};

TEST_F(RecyclingListTest, TenThousandItemsTakeNoMoreCellsThanFifty) {
  const auto cellsForATour = [&](int count) {
    ShowList(count);
    list->SrollToCell(30, 3000);
    Run(1.5);
    Tap({240, -238});
    Run(0.5);
    EXPECT_EQ(list->ItemTypeEnd(), count);
    EXPECT_NEAR(Depth(count - 1), 408, 1);
    list->SrollToCell(0, 100000);
    // Ten thousand rows of 100 are a million units, about 10 s at this speed.
    Run(11);
    EXPECT_NEAR(Depth(0), 8, 1);
    ExpectCellsInOrder();
    return CellsEverMade();
  };
  const size_t forFifty = cellsForATour(50);
  EXPECT_LE(forFifty, 12);
  EXPECT_LE(cellsForATour(10'000), forFifty);
}

TEST_F(RecyclingListTest, CellsStayUnderTheFingerWhileRowsComeAndGo) {
  ShowGrid(100);
  Press({0, -200});
  for (int dragged = 40; dragged <= 640; dragged += 40) {
    Move({0, dragged - 200});
    const int first = list->ItemTypeStart(), rowsAbove = first / 3;
    // The finger's travel is taken off the item's resting depth: after 640 units, item 18, with
    // six rows above it, begins at 8 + 600 - 640 = -32. The two checks that follow make sure that
    // no gap opens at the top or the bottom of the view.
    ASSERT_NEAR(Depth(first), 8 + 100 * rowsAbove - dragged, 0.1);
    ASSERT_LE(Depth(first), 8);
    ASSERT_GE(Depth(list->ItemTypeEnd() - 1), 408);
  }
  EXPECT_GT(list->ItemTypeStart(), 0);
  // A hundred items in three columns make 34 rows, 3400 units high, of which 2900 lie beyond the
  // view of 500.
  EXPECT_NEAR(list->NormalizedPosition().y, 640.f / 2900, 0.001);
  ExpectCellsInOrder();
}

TEST_F(RecyclingListTest, ScrollingToACellStopsAtItOrAtTheEnd) {
  ShowList(1000);
  list->SrollToCell(500, 100000);
  Run(1);
  EXPECT_NEAR(Depth(500), 8, 0.1);
  // Both calls must be ignored: the last index is 999, and a speed of 0 is no movement.
  list->SrollToCell(1000, 100000);
  list->SrollToCell(3, 0);
  Run(0.1);
  EXPECT_NEAR(Depth(500), 8, 0.1);
  list->SrollToCell(999, 100000);
  Run(1);
  EXPECT_NEAR(Depth(999), 408, 0.1);
}

TEST_F(RecyclingListTest, RefreshFollowsTheCountDownAndUp) {
  ShowGrid(100);
  // Starting from the far end makes the first refresh bring the list back to item 0. Each count
  // below fits in the view, 8 items taking three rows, so the window must hold them all.
  list->SetNormalizedPosition({0, 1});
  for (const int count : {4, 2, 8, 0}) {
    list->totalCount = count;
    list->RefreshCells();
    Step();
    ExpectWindow(0, count);
  }
}

TEST_F(RecyclingListTest, FillsFromTheEndOrRestsThere) {
  ShowList(40);
  // The offset counts back from the last item: 39 - 10 = 29 rests at the bottom.
  list->RefillCellsFromEnd(10);
  EXPECT_NEAR(Depth(29), 408, 0.1);

  ShowList(
      40, R"(from="ui/recycling_list")",
      R"(<OptimizedScrollRect reverseDirection="true"/><Override node="items" anchor="bottom-stretch" pivot="bottom"/>)");
  EXPECT_NEAR(Depth(39), 408, 0.1);
  list->SrollToCell(12, 2000);
  Run(2);
  // In the reversed list the target stops at the bottom edge instead of the top one.
  EXPECT_NEAR(Depth(12), 408, 0.1);
  ExpectCellsInOrder();
}

TEST_F(RecyclingListTest, AnEndlessListRunsBelowZero) {
  ShowList(-1);
  Move({0, 0});
  Feed(WheelInput{{0, 10}});
  Run(1);
  // Item -9 now rests where a first row would, nine rows before item 0.
  EXPECT_NEAR(Depth(-9), 8, 0.1);
  ExpectCellsInOrder();
}

TEST_F(RecyclingListTest, TheViewportTakesTheRoomOfAScrollbarThatIsNotNeeded) {
  // Two rows fit into 500 units and leave the full width; fifty do not, and the bar and its
  // spacing of 10 take 30.
  for (const auto& [count, width] : {std::pair(2, 500), std::pair(50, 470)}) {
    ShowList(
        count, R"(from="ui/recycling_list")",
        R"(<OptimizedScrollRect verticalScrollbarVisibility="AutoHideAndExpandViewport" verticalScrollbarSpacing="10"/>)");
    Step(2);
    EXPECT_EQ(list->Viewport().Size(), Vec2(width, 500));
  }
}

}  // namespace
}  // namespace qm
