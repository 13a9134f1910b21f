/*
 * Builds small node trees from markup, steps the engine and compares sizes and positions with
 * values worked out by hand. The first tests change the window size, which changes the canvas size
 * that margins and narrow placements are measured against. The others cover rows, columns, grids
 * and fitted texts, then texts that follow the locale and the number of draw calls. Changes need a
 * step to take effect, except where a test forces the rebuild itself.
 */
#include "engine/draw/camera.h"
#include "engine/draw/scene_painter.h"
#include "engine/draw/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/inspect.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test.h"

namespace qm {
namespace {

class LayoutTest : public UiTest {
 protected:
  // Where the node's pivot lies, measured from its parent's pivot with y pointing up.
  Vec2 PlaceOf(std::string_view path) { return At(path).LocalPosition(); }
};

TEST_F(LayoutTest, ACanvasKeepsTheDesignsHeightDownTo4By3AndThenItsWidth) {
  Show("");
  const Node& inWorld = Build(R"(<Node><Canvas mode="camera"/></Node>)");
  // At 1200x540 the height stays 1080 and the width grows to 2400. From 4:3 on, the width stays
  // 1440 and the height grows instead: 540x960 gives 1440 * 960 / 540 = 2560.
  for (const auto& [screen, size] : {std::pair<Vec2, Vec2>{{1200, 540}, {2400, 1080}},
                                     {{1280, 720}, {1920, 1080}},
                                     {{960, 720}, {1440, 1080}},
                                     {{720, 720}, {1440, 1440}},
                                     {{540, 960}, {1440, 2560}}}) {
    Screen::SetSize(screen);
    Step();
    EXPECT_EQ(canvas->Size(), size);
    EXPECT_EQ(ScreenRect(canvas), (Rect{Vec2(0), screen}));
    EXPECT_NEAR(inWorld.WorldRect().Width(), Camera::View().Width(), 1e-4);
  }
}

TEST_F(LayoutTest, ANarrowWindowNarrowsWhatAsksItToAndGivesItBackWhenWideAgain) {
  // At 960x720 the canvas is 1440 wide, so a margin of 24 on both sides leaves the panel 1392.
  // Five columns need 5 * 300 + 4 * 20 = 1580 and no longer fit, while four need 1260. The limit
  // of 1900 is compared with the canvas, not with the panel, which is below it even when wide.
  Show(R"(<Node name="panel" size="1800 600"><StayWithin margin="24"/>
            <Node name="grid" anchor="stretch"><Grid columns="5" fitColumns="true" cell="300 100" spacing="20 0"/>
              <Node/><Node/><Node/><Node/><Node/></Node>
            <Node name="pill" anchor="top-left" pivot="top-left" position="10 -10" size="360 80">
              <NarrowPlacement belowWidth="1900" size="300 80" scale="0.5"/></Node>
            <Node name="tool" anchor="bottom-right" position="-40 30" size="96 96">
              <NarrowPlacement belowWidth="1900" anchor="1 1" pivot="1 1" position="-8 -8"/></Node></Node>)");
  const auto grid = At("panel/grid").Get<Grid>();
  // Going narrow twice shows that the original values are restored and that narrowing still works
  // afterwards.
  for (const bool narrow : {true, false, true}) {
    SCOPED_TRACE(narrow ? "960x720" : "1280x720");
    Screen::SetSize(narrow ? Vec2(960, 720) : Vec2(1280, 720));
    Step();
    EXPECT_EQ(At("panel").Size(), narrow ? Vec2(1392, 600) : Vec2(1800, 600));
    EXPECT_EQ(grid->Columns(), narrow ? 4 : 5);
    // What it leaves out stays as the file put it.
    EXPECT_EQ(At("panel/pill").Size(), narrow ? Vec2(300, 80) : Vec2(360, 80));
    EXPECT_EQ(At("panel/pill").Scale(), Vec2(narrow ? 0.5f : 1));
    EXPECT_EQ(At("panel/pill").AnchoredPosition(), Vec2(10, -10));
    EXPECT_EQ(At("panel/tool").Anchors().min, narrow ? Vec2(1) : Vec2(1, 0));
    EXPECT_EQ(At("panel/tool").AnchoredPosition(), narrow ? Vec2(-8) : Vec2(-40, 30));
    EXPECT_EQ(At("panel/tool").Size(), Vec2(96));
  }
}

TEST_F(LayoutTest, ABubbleSlidesBackWithinANarrowWindowAndReturnsWhenWideAgain) {
  // On the 1440 canvas the right edge may reach 720 - 32 = 688, and half the width is 410, so the
  // centre slides to 278. On 1920 it ends at 890, within 928, and stays. The third node overhangs
  // the narrow window just as far, but without slide it is not moved.
  Show(R"(<Node name="right" position="480 40" size="820 176"><StayWithin slide="true"/></Node>
          <Node name="left" anchor="left" pivot="left" position="-60 0" size="400 100"><StayWithin slide="true"/></Node>
          <Node name="still" position="480 0" size="820 100"><StayWithin/></Node>)");
  for (const bool narrow : {true, false, true}) {
    SCOPED_TRACE(narrow ? "960x720" : "1280x720");
    Screen::SetSize(narrow ? Vec2(960, 720) : Vec2(1280, 720));
    Step();
    // 1440 or 1920 wide: the right edge keeps 32 from the window's, and the left edge 32 from its own side.
    EXPECT_EQ(At("right").AnchoredPosition(), narrow ? Vec2(278, 40) : Vec2(480, 40));
    EXPECT_EQ(At("left").AnchoredPosition(), Vec2(32, 0));
    EXPECT_EQ(At("still").AnchoredPosition(), Vec2(480, 0));
  }
}

TEST_F(LayoutTest, ARowSharesItsSpareLengthAndClosesGapsWithinTheFrame) {
  // The inactive and the ignored node take neither length nor a gap. Inside the padding there are
  // 460 units; a takes 100 and the gap 10, so b gets the remaining 350.
  Show(R"(<Node name="row" size="500 100"><Row spacing="10" padding="20" align="top-left"/>
            <Node name="a" size="100 40" pivot="bottom-left"/>
            <Node name="off" size="100" active="false"/>
            <Node name="free" size="100" x="7"><LayoutItem ignore="true"/></Node>
            <Node name="b" height="20"><LayoutItem flex="1"/></Node></Node>)");
  // The pivot is the bottom left corner: -250 + 20 across, and 50 - 20 - 40 = -10 up.
  EXPECT_EQ(PlaceOf("row/a"), Vec2(-230, -10));
  EXPECT_EQ(PlaceOf("row/free"), Vec2(7, 0));
  // b spans -120 to 230, so its centre is at 55.
  EXPECT_EQ(PlaceOf("row/b"), Vec2(55, 20));
  At("row/a").Destroy();
  Step();
  // With a gone its gap goes too, and b fills the whole padded length.
  EXPECT_EQ(At("row/b").Size().x, 460);
}

TEST_F(LayoutTest, AForcedRebuildSizesNestedLayoutsAtOnceEvenWhileHidden) {
  Show(R"(<Node name="list" width="200" pivot="top" active="false"><Column spacing="10" stretch="true" fit="height"/>
            <Node name="note"><Text size="20" fit="height"/></Node>
            <Node name="grid"><Grid columns="2" cell="50 40" spacing="4 6" fit="height"/>
              <Node/><Node/><Node name="third"/></Node></Node>)");
  At("list/note").Get<Text>()->SetText("0000000000 0000000000 0000000000");
  // No step follows the new text, and the list is inactive, so the sizes below can come only from
  // this call.
  RebuildLayout(At("list"));
  // Three text lines of 25, the gap of 10, and two grid rows of 40 with 6 between them. The text
  // must be measured before the column can add up its height.
  EXPECT_EQ(At("list").Size(), Vec2(200, 3 * 25 + 10 + 86));
  // The pivot is at the list's top, so the grid's centre lies 75 + 10 + 43 below it.
  EXPECT_EQ(PlaceOf("list/grid"), Vec2(0, -128));
  // The two columns are 104 wide together and centred in the 200, which puts the first column's
  // centre at -52 + 25.
  EXPECT_EQ(PlaceOf("list/grid/third"), Vec2(-27, -23));
}

TEST_F(LayoutTest, AKeyedTextFollowsTheLocaleUntilItIsGivenAnother) {
  Show(R"(<Node name="a"><Text key="Common/showcase_title" fit="both"/></Node>
          <Node name="b"><Text key="Common/showcase_title"/></Node>)");
  const float englishWidth = At("a").Size().x;
  // Setting a text drops the key, so the change of locale below leaves b alone.
  At("b").Get<Text>()->SetText(12);
  Localization::SetLocale("es");
  Step();
  EXPECT_EQ(At("a").Get<Text>()->GetText(), "¡Nuevos reclutas!");
  EXPECT_GT(At("a").Size().x, englishWidth);
  EXPECT_EQ(At("b").Get<Text>()->GetText(), "12");
}

TEST_F(LayoutTest, ATextIsAsLargeInTheWorldAsOnACanvas) {
  Show(R"(<Node><Text text="Moor" align="left"/></Node>)");
  Build(R"(<Node><Text text="Moor" align="left"/></Node>)");
  const auto texts = VisibleTexts();
  // Stops here if a text is missing, because the lines below index both.
  ASSERT_EQ(texts.size(), 2);
  EXPECT_NEAR(texts[0].rect.min.x, kMiddle.x, 0.01);
  EXPECT_NEAR(glm::distance(texts[0].rect.max, texts[1].rect.max), 0, 0.01);
}

TEST_F(LayoutTest, TheShowcaseDrawsInAFewCalls) {
  Scenes::LoadNow("Showcase");
  Step(2);
  DrawList list;
  PaintScenes(list);
  // The lower bound catches a scene that draws nothing at all.
  EXPECT_THAT(list.DrawCalls(), testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(4))));
}

}  // namespace
}  // namespace qm
