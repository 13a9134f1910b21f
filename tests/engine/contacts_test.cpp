/*
 * Checks how moving colliders meet walls: in which order, how often and who is told. A Mover
 * carries itself along by its velocity and writes each entry as "+name" and each exit as "-name",
 * so that a test can compare the whole history at once. Its collider is swept, which means that
 * contacts are looked for along the path and not only where a frame ends.
 */
#include "engine/contacts/collider.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Mover : Component, ContactListener {
  void Update() override { GetNode().SetPosition(Vec2(Position()) + velocity * Time::Delta()); }
  void OnTriggerEnter(Collider& other) override {
    met.push_back("+" + other.GetNode().Name());
    // Deactivates the node from within the contact callback, while further contacts of the same
    // frame may still be waiting.
    if (stopsAtFirst) SetActive(false);
  }
  void OnTriggerExit(Collider& other) override { met.push_back("-" + other.GetNode().Name()); }
  bool Hears(const Collider& other) const override { return heard.empty() || other.HasTag(heard); }

  Vec2 velocity{0};
  /// All when empty.
  std::string heard;
  bool stopsAtFirst = false;
  std::vector<std::string> met;
};

class ContactsTest : public EngineTest {
 protected:
  Ref<Mover> MakeMover(Vec2 velocity, Vec2 start = Vec2(0)) {
    Node& node = scene.AddChild("mover");
    node.SetPosition(start);
    const Ref<Mover> mover = node.Add<Mover>();
    mover->velocity = velocity;
    const Ref<Collider> collider = node.Add<Collider>();
    collider->radius = 0.05f;
    collider->swept = true;
    return mover;
  }
  Node& MakeWall(std::string_view name, float x, std::string_view tag = "") {
    return Build(fmt::format(R"(<Node name="{}" x="{}" tag="{}"><Collider size="0.05 2"/></Node>)", name, x, tag));
  }
};

TEST_F(ContactsTest, AFastBulletMeetsThinWallsInOrderAtAnyFrameRate) {
  // Made first although it stands behind, so that the order of creation cannot pass for the order
  // along the path. At 30 frames a second the bullet covers about 0.67 in a frame, enough to pass
  // both walls at once.
  MakeWall("far", 5.3f);
  MakeWall("near", 5.1f);
  for (const double rate : {30, 144}) {
    frameRate = rate;
    const Ref<Mover> bullet = MakeMover({20, 0});
    bullet->stopsAtFirst = true;
    Run(0.5);
    EXPECT_THAT(bullet->met, ElementsAre("+near")) << "and no other contact, nor an exit, once it is despawned";
  }
}

TEST_F(ContactsTest, OneThatAppearsOverlappingEntersUnlessTheGameIsPaused) {
  Node& wall = MakeWall("wall", 0);
  const Ref<Mover> mover = MakeMover({0, 0});
  Time::SetScale(0);
  Step(2);
  EXPECT_THAT(mover->met, IsEmpty());
  Time::SetScale(1);
  Step(2);
  // Switched off and on between steps, the wall is entered anew without an exit. The one exit
  // comes when the mover leaves.
  wall.SetActive(false);
  wall.SetActive(true);
  Step();
  mover->velocity = {0, 20};
  Run(0.5);
  EXPECT_THAT(mover->met, ElementsAre("+wall", "+wall", "-wall"));
}

TEST_F(ContactsTest, AListenerHearsOnlyWhatConcernsItInACrowd) {
  for (int i = 0; i < 40; ++i) MakeWall(fmt::format("crowd{}", i), 1 + 0.1f * static_cast<float>(i), "enemy");
  MakeWall("shield", 2.05f, "shield");
  MakeWall("edge", 6, "edge");
  const Ref<Mover> picky = MakeMover({10, 0}, {0, 0.5f}), curious = MakeMover({10, 0});
  // Its path at a height of 0.5 still crosses the walls, which reach from -1 to 1, so only the tag
  // keeps the others out.
  picky->heard = "shield";
  Run(0.8);
  EXPECT_THAT(picky->met, ElementsAre("+shield", "-shield"));
  // In 0.8 seconds the mover travels 8 units, past the last wall at 6.
  ASSERT_EQ(curious->met.size(), 84) << "an entry and an exit for each of the 42 walls";
  EXPECT_EQ(curious->met[0], "+crowd0");
  EXPECT_EQ(curious->met[83], "-edge");
}

TEST_F(ContactsTest, ShapesAreExactAtTheirCorners) {
  const Shape rounded{.halfSize = {1, 1}, .radius = 1};
  // The corner is a circle of radius 1 around (1, 1). This line passes it at 1.6 / √2, about 1.13,
  // and misses; the next passes at 1.3 / √2, about 0.92, and hits.
  EXPECT_FALSE(rounded.Entry({3, 0.6f}, {0.6f, 3}));
  EXPECT_TRUE(rounded.Entry({3, 0.3f}, {0.3f, 3}));
  // The scale doubles the radius to 1. The second point below lies about 1.27 from the centre:
  // inside the disc's bounding square but outside the disc.
  Node& disc = Build(R"(<Node x="4" scale="2"><Collider radius="0.5"/></Node>)");
  EXPECT_THAT(Collider::At({4.9f, 0}), ElementsAre(disc.Get<Collider>()));
  EXPECT_THAT(Collider::At({4.9f, 0.9f}), IsEmpty());
}

}  // namespace
}  // namespace qm
