/*
 * Checks what PaintScenes puts into a draw list for scenes built from markup: the order of
 * drawables, the mapping to the window, trails and particles. Probes write their nodes' names into
 * one shared string, which Paint hands over and empties. Shapes are judged by the box around their
 * vertices.
 */
#include "engine/draw/scene_painter.h"

#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/draw/screen.h"
#include "engine/scene/component_registry.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

std::string drawn;

/// Notes its node's name when it is drawn.
class Probe final : public Drawable {
  void Draw(DrawList&) override { drawn += GetNode().Name(); }
};
QM_COMPONENT(Probe);

class ScenePainterTest : public EngineTest {
 protected:
  std::string Paint() {
    PaintScenes(list);
    return std::exchange(drawn, "");
  }

  /// The box around a frame's vertices, to the nearest pixel.
  Vec4 PaintedBox() {
    Paint();
    // With no vertices the box stays inside out, from 1e9 to -1e9, and matches no expected box.
    Vec2 min(1e9), max(-1e9);
    for (const DrawList::PackedVertex& vertex : list.Vertices()) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
    return glm::round(Vec4(min, max));
  }

  DrawList list;
};

TEST_F(ScenePainterTest, SortsTheWorldByOrderThenDepthThenTree) {
  // Sort order comes first, so e is last despite its z. Larger z is drawn earlier, so a leads and
  // d follows b and c, which tie and keep their tree order.
  Build(R"(<Node>
    <Node name="e" z="9"><Probe sortOrder="1"/></Node>
    <Node name="d" z="-1"><Probe/><Node name="a" z="2"><Probe/></Node></Node>
    <Node name="b"><Probe/></Node>
    <Node name="c"><Probe/></Node>
    <Node name="x"><Probe enabled="false"/></Node>
    <Node active="false"><Node name="y"><Probe/></Node></Node>
  </Node>)");
  EXPECT_EQ(Paint(), "abcde");
}

TEST_F(ScenePainterTest, TheLatestCameraMapsTheWorldToTheWindow) {
  Screen::SetSize({1080, 540});
  Build(R"(<Node x="1"><Sprite picture="ui/button_primary" size="4 2" pivot="0 0.5"/></Node>)");
  // Without this test's camera a unit is 50 pixels: the left edge is at 540 + 50 = 590 and the
  // width is 4 * 50 = 200.
  EXPECT_EQ(PaintedBox(), Vec4(590, 220, 790, 320));

  Node& camera = Build(R"(<Node x="1"><Camera halfHeight="2.7"/></Node>)");
  // The camera shows 5.4 units over 540 pixels, so a unit is 100, and its own x of 1 falls on the
  // middle of the window.
  EXPECT_EQ(PaintedBox(), Vec4(540, 170, 940, 370));
  EXPECT_LT(glm::distance(Camera::ScreenToWorld({940, 370}), Vec2(5, 1)), 1e-4);
  camera.SetActive(false);
  EXPECT_EQ(PaintedBox(), Vec4(590, 220, 790, 320));
}

TEST_F(ScenePainterTest, ATrailFollowsItsNodeRunsOutAndIsForgottenOnReuse) {
  Node& node = Build(R"(<Node><Trail lifetime="0.5" width="20" endWidth="20"/></Node>)");
  const auto moveTo = [&](float x) {
    node.SetPosition(Vec2(x, 0));
    Step();
  };
  for (const float x : {0, 1, 2}) moveTo(x);
  EXPECT_EQ(PaintedBox(), Vec4(960, 528, 1160, 552));
  Run(0.6);
  Paint();
  EXPECT_TRUE(list.Vertices().empty());

  // The node still stands at x = 2, pixel 1160. The new trail must start at 5, pixel 1460, and not
  // stretch back there.
  node.SetActive(false);
  node.SetActive(true);
  for (const float x : {5, 6}) moveTo(x);
  EXPECT_EQ(PaintedBox(), Vec4(1460, 528, 1560, 552));
}

TEST_F(ScenePainterTest, ParticlesReportEachStopOnceAndLeaveTheGamesDiceAlone) {
  const auto particles =
      Build(R"(<Node><Particles burst="5" rate="20" duration="0.5" lifetime="1"/></Node>)").Get<Particles>();
  int stops = 0;
  particles->onStopped.Connect(particles, [&] { ++stops; });
  dice.floats = {0.5f};
  for (const int use : {1, 2}) {
    // A burst of 5 and 20 * 0.5 = 10 more make 15, none yet a second old. The last dies near 1.5,
    // so the stop falls between 1.4 and 2.4.
    Run(0.9);
    EXPECT_NEAR(particles->Count(), 15, 1);
    Run(0.5);
    EXPECT_EQ(stops, use - 1);
    Run(1);
    EXPECT_EQ(stops, use);
    particles->SetActive(false);
    particles->SetActive(true);
  }
  // The one scripted number is still waiting, so the particles took none from the game's dice.
  EXPECT_EQ(dice.floats.size(), 1);
}

}  // namespace
}  // namespace qm
