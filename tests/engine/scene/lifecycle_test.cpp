/*
 * Checks when a component's callbacks run as its node is activated, moved, destroyed or carried
 * out of its scene. Each probe writes its callbacks to one shared journal, so a single list shows
 * the order across parent and child. The tests change the tree, step frames where an effect is
 * deferred, and compare the list; the last one checks placement by numbers instead.
 */
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LifecycleTest : protected WithJournal, public EngineTest {
 protected:
  /// An inactive parent and its child, each with a probe.
  LifecycleTest() {
    // Both probes are added under an inactive node, so no callback runs until a test activates it.
    parent->SetActive(false);
    parentProbe = parent->Add<Probe>(journal);
    childProbe = parent->AddChild("child").Add<Probe>(journal);
  }

  Ref<Node> parent = scene.AddChild("parent");
  Ref<Probe> parentProbe, childProbe;
};

TEST_F(LifecycleTest, CallbacksRunInsideTheCallThatCausesThemAndStartOnlyOnce) {
  Step();
  EXPECT_THAT(Taken(), IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(Taken(), ElementsAre("parent:create", "child:create", "parent:enable", "child:enable"));
  Step();
  EXPECT_THAT(Taken(), ElementsAre("parent:start", "child:start"));

  Node& shelf = scene.AddChild("shelf");
  shelf.SetActive(false);
  // Moving under an inactive parent disables at once, without a frame in between. Moving back
  // enables again but brings no second "start".
  childProbe->GetNode().SetParent(shelf);
  EXPECT_THAT(Taken(), ElementsAre("child:disable"));
  childProbe->GetNode().SetParent(parent);
  Step();
  EXPECT_THAT(Taken(), ElementsAre("child:enable"));
}

TEST_F(LifecycleTest, ANodeThatDeactivatesItselfInItsEnableNeitherStartsNorEnablesItsChildren) {
  // "child:create" is still expected, because the whole subtree is created before the first node
  // is enabled.
  parentProbe->whenEnabled = [this] { parent->SetActive(false); };
  parent->SetActive(true);
  Step();
  EXPECT_THAT(Taken(), ElementsAre("parent:create", "child:create", "parent:enable", "parent:disable"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndHandlesThenThrow) {
  parent->SetActive(true);
  Step();
  Taken();
  parent->Destroy();
  // The handle stays valid until the frame ends; only the step below carries the destruction out.
  EXPECT_TRUE(childProbe);
  Step();
  EXPECT_THAT(Taken(), ElementsAre("parent:disable", "child:disable", "parent:destroy", "child:destroy"));
  EXPECT_FALSE(childProbe);
  EXPECT_THROW(childProbe->Note("late"), std::logic_error);
  EXPECT_EQ(scene.ChildCount(), 0);
}

TEST_F(LifecycleTest, TimedDestructionOfOneComponentCountsGameTime) {
  parent->SetActive(true);
  childProbe->DestroyComponent(0.5f);
  Time::SetScale(0);
  // A whole second passes here, but at scale 0 none of it counts towards the half second.
  Run(1);
  EXPECT_TRUE(childProbe);
  Time::SetScale(1);
  Run(0.5);
  EXPECT_FALSE(childProbe);
  EXPECT_THAT(parent->Child(0).Components(), IsEmpty());
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePathAndEndsOnlyItsCallback) {
  int childUpdates = 0;
  parentProbe->whenUpdated = [] { throw std::runtime_error("boom"); };
  childProbe->whenUpdated = [&] { ++childUpdates; };
  parent->SetActive(true);
  Step();
  EXPECT_EQ(childUpdates, 1);
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Test/parent: boom")));
}

TEST_F(LifecycleTest, SearchesSeeWhatTheyShould) {
  // A global search skips inactive nodes, while a search down from a node includes them.
  EXPECT_FALSE(FindFirst<Probe>());
  EXPECT_EQ(parent->GetAllInChildren<Probe>().size(), 2);
  parent->SetActive(true);
  EXPECT_THAT(FindAll<Probe>(), ElementsAre(parentProbe, childProbe));
}

TEST_F(LifecycleTest, ASurvivorOutlivesItsSceneAndTheNextSceneBecomesActive) {
  Scenes::Create("Next");
  childProbe->GetNode().SurviveSceneLoads();
  const SceneOperation unload = Scenes::Unload("Test");
  EXPECT_FALSE(unload.Done());
  Step();
  EXPECT_TRUE(unload.Done());
  EXPECT_FALSE(parent);
  EXPECT_TRUE(childProbe);
  EXPECT_EQ(Scenes::Active(), "Next");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
  parent->SetPosition(Vec3(10, 0, 1));
  parent->SetScale(2);
  parent->SetLocalRotation(90);
  Node& child = parent->Child(0);
  child.SetLocalPosition(Vec3(1, 0, 1));

  child.SetParent(scene, Keep::World);
  // The local (1, 0) is doubled and turned by 90 degrees to (0, 2), then added to (10, 0). Depth
  // is only added, 1 + 1, and not scaled.
  EXPECT_LT(glm::distance(child.Position(), Vec3(10, 2, 2)), 1e-5);
  EXPECT_EQ(child.Scale(), Vec2(2));
  EXPECT_EQ(child.LocalRotation(), 90);

  child.SetParent(parent, Keep::Local);
  // The child now has (10, 2, 2) as its local position: doubled (20, 4), turned (-4, 20), moved to
  // (6, 20), with depth 2 + 1.
  EXPECT_LT(glm::distance(child.Position(), Vec3(6, 20, 3)), 1e-4);
  // A node cannot go below its own descendant, as that would close a loop in the tree.
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace qm
