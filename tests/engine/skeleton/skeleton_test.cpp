/*
 * Plays animations on a small rig and checks the reported events and the positions of its bones.
 * The rig is written to files, read back as an inheriting figure and given to a skeleton
 * component. Frame turns a length of time into a single engine step and returns the names heard
 * during it, so a test can let one frame span several loops. Positions are in world units, at 100
 * pixels each.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/serial/markup.h"
#include "engine/skeleton/bone_follower.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At rest the hand is 50 right of the origin and 100 above it; doubled, that is (100, 200) pixels
// or (1, 2) units. The events are listed out of order on purpose of sorting: "hit" must be
// reported before "last".
constexpr std::string_view kRig = R"(<Skeleton origin="100 200" scale="2">
  <Bone name="arm" parent="absent" pivot="100 100"/>
  <Bone name="hand" parent="arm" pivot="150 100"/>
  <Animation name="attack" duration="1">
    <Event name="last" time="1"/><Event name="hit" time="0.5"/>
    <Move bone="hand" keys="0: 0 0; 1: 100 0 linear"/>
  </Animation>
  <Animation name="raise"><Rotate bone="arm" keys="0: 45"/></Animation>
  <Animation name="raiseLeft" mirror="raise"/>
  <Animation name="idle" duration="0.4"/>
</Skeleton>)";

// Replaces the inherited "raise" but not "raiseLeft", which must then mirror this version.
constexpr std::string_view kFigure = R"(<Skeleton from="rig"><Skin name="plain" art="figure.svg"/>
  <Animation name="raise"><Rotate bone="arm" keys="0: 90"/><Move bone="hand" keys="0: 10 0"/></Animation>
</Skeleton>)";

SkeletonFile ReadFigure() {
  // The folder is deleted on return, so the result must not need its files any longer.
  const TemporaryFolder folder;
  EXPECT_TRUE(ReplaceFile(folder.Path() / "rig.xml", kRig) && ReplaceFile(folder.Path() / "figure.xml", kFigure) &&
              ReplaceFile(folder.Path() / "figure.svg", ""));
  return SkeletonFile::Read(folder.Path(), "figure");
}

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << arg.x << ' ' << arg.y;
  // Vec2 drops the depth, so the matcher takes both flat and spatial positions.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    skeleton->SetAsset(SkeletonAsset(data));
    skeleton->onEvent.Connect(skeleton, [this](const std::string& name) { heard.push_back(name); });
    skeleton->onComplete.Connect(skeleton, [this](const std::string& name) { heard.push_back(name + " done"); });
  }

  /// What one frame of that length reports.
  std::vector<std::string> Frame(double seconds) {
    // One step at this rate lasts exactly the wanted time: 0.4 seconds is a rate of 2.5.
    frameRate = 1 / seconds;
    Step();
    return std::exchange(heard, {});
  }

  const SkeletonData data{"figure", ReadFigure()};
  Ref<Skeleton> skeleton = Make<Skeleton>();
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ALongFrameReportsEveryEventAndLoopInOrder) {
  skeleton->Loop("attack");
  EXPECT_THAT(Frame(0.4), IsEmpty());
  // Runs from 0.4 to 2.6 and so passes 0.5, 1, 1.5, 2 and 2.5. An event at the very end comes
  // before the completion.
  EXPECT_THAT(Frame(2.2), ElementsAre("hit", "last", "attack done", "hit", "last", "attack done", "hit"));
  EXPECT_THAT(Frame(0.3), IsEmpty());
}

TEST_F(SkeletonTest, AnAnimationPlayedOnceCompletesOnceAndHoldsItsLastPose) {
  skeleton->Play("attack");
  EXPECT_THAT(Frame(3), ElementsAre("hit", "last", "attack done"));
  EXPECT_THAT(Frame(3), IsEmpty());
  EXPECT_THAT(skeleton->BoneToWorld("hand").value().origin, IsAt(3, 2));
}

TEST_F(SkeletonTest, AListenerSeesThePoseOfItsEventAndMayReplaceTheAnimation) {
  skeleton->onEvent.Connect(skeleton, [&](const std::string&) {
    // The pose is that of the event at 0.5, halfway through the move, and not that of the frame's
    // end.
    EXPECT_THAT(skeleton->BoneToWorld("hand").value().origin, IsAt(2, 2));
    skeleton->Play("idle");
  });
  skeleton->Loop("attack");
  // Replacing the animation drops the rest of the long frame; the new one does not inherit it, or
  // "idle done" would be here too.
  EXPECT_THAT(Frame(5), ElementsAre("hit"));
  EXPECT_THAT(Frame(0.5), ElementsAre("idle done"));
}

TEST_F(SkeletonTest, AListenerThatPutsTheSkeletonAwayEndsTheReports) {
  skeleton->onEvent.Connect(skeleton, [&](const std::string&) { skeleton->SetActive(false); });
  skeleton->Loop("attack");
  EXPECT_THAT(Frame(5), ElementsAre("hit"));
}

TEST_F(SkeletonTest, SpeedsMultiplyAndOnlyRealTimeRunsWhilePaused) {
  skeleton->Play("attack", {.speed = 4});
  skeleton->SetSpeed(0);
  EXPECT_THAT(Frame(1), IsEmpty());
  skeleton->SetSpeed(0.5f);
  // Speeds 4 and 0.5 make 2, so 0.3 seconds advance the animation to 0.6.
  EXPECT_THAT(Frame(0.3), ElementsAre("hit"));
  Time::SetScale(0);
  EXPECT_THAT(Frame(1), IsEmpty());
  skeleton->SetClock(Clock::Real);
  EXPECT_THAT(Frame(0.3), ElementsAre("last", "attack done"));
}

TEST_F(SkeletonTest, TheSecondTrackOverridesTheFirstAndALoopWithoutLengthCompletesOnceAFrame) {
  skeleton->Play("attack");
  skeleton->Play("raise", {.loop = true, .track = 1});
  EXPECT_THAT(Frame(0.6), ElementsAre("hit", "raise done"));
  // The arm's pivot is 100 up, and the hand's 50 + 10 turned upright add 60: 160 doubled is 3.2
  // units. The first track's move of the hand has no part in it.
  EXPECT_THAT(skeleton->BoneToWorld("hand").value().origin, IsAt(0, 3.2));
}

TEST_F(SkeletonTest, AnInheritedMirrorFlipsTheAnimationThatReplacedItsOriginal) {
  const Ref<BoneFollower> follower = Make<BoneFollower>();
  follower->Follow(skeleton, "hand");
  skeleton->GetNode().SetPosition(Vec2(5, 0));
  skeleton->Play("raiseLeft");
  Step();
  // The raised hand lies on the axis of the mirror, so only its rotation changes sign. The rig's
  // own 45 degrees would give a lower hand.
  EXPECT_THAT(follower->Position(), IsAt(5, 3.2));
  EXPECT_NEAR(follower->GetNode().Rotation(), -90, 0.01);
}

TEST_F(SkeletonTest, ACrossFadeIsOnlyDrawnAndSparesARestartedLoopAndANewUse) {
  skeleton = Build(R"(<Node><Skeleton crossFade="0.2"/></Node>)").Get<Skeleton>();
  skeleton->SetAsset(SkeletonAsset(data));
  const auto drawnHand = [&] { return skeleton->DrawnPose().Bone("hand")->origin / 100.f; };
  skeleton->Loop("attack");
  Frame(0.5);
  skeleton->Play("raise");
  // "raise" is replaced before any frame, so the fade starts from the attack's pose at x = 2.
  skeleton->Loop("idle");
  Frame(0.1);
  // Halfway through the fade, between 2 and 1. BoneToWorld ignores the fade and already gives 1.
  EXPECT_THAT(drawnHand(), IsAt(1.5, 2));
  EXPECT_THAT(skeleton->BoneToWorld("hand").value().origin, IsAt(1, 2));
  Frame(0.1);
  EXPECT_THAT(drawnHand(), IsAt(1, 2));

  skeleton->Loop("attack");
  Frame(1.05);
  skeleton->Loop("attack");
  Frame(0.1);
  // Time 0.1 of the restarted loop gives 1.2. A fade from the earlier pose at 1.1 would still show
  // 1.15.
  EXPECT_THAT(drawnHand(), IsAt(1.2, 2));

  Frame(0.5);
  skeleton->SetActive(false);
  skeleton->SetActive(true);
  skeleton->Loop("idle");
  // Having been inactive, the skeleton shows the new pose at once, without a fade.
  EXPECT_THAT(drawnHand(), IsAt(1, 2));
}

TEST_F(SkeletonTest, TakesCallsWhileNeverActiveAndKeepsThemOverASwapOfAssets) {
  const auto plant =
      Build(R"(<Node active="false"><Skeleton asset="plants/101" animation="idleR"/></Node>)").Get<Skeleton>();
  plant->SetSkin("101_2");
  plant->Loop("atkR");
  plant->SetActive(true);
  EXPECT_EQ(plant->SkinName(), "101_2");
  // The old skin does not exist in this asset, so one of its own is used, while the animation is
  // kept by name.
  plant->SetAsset(SkeletonAsset("plants/104"));
  EXPECT_EQ(plant->SkinName(), "104_1");
  EXPECT_EQ(plant->Current().Name(), "atkR");

  plant->Play("fly");
  // An unknown name in a call is logged and leaves the current animation alone; in a file, as the
  // next test shows, it is an error.
  EXPECT_EQ(plant->Current().Name(), "atkR");
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("no animation \"fly\"")));
}

TEST_F(SkeletonTest, UnknownNamesInAFileAreLoadErrors) {
  for (const char* component : {R"(Skeleton asset="nobody")", R"(Skeleton asset="plants/101" skin="nobody")",
                                R"(Skeleton asset="plants/101" animation="nobody")", R"(Sprite picture="nobody")"}) {
    EXPECT_THAT([&] { Build(fmt::format("<Node><{}/></Node>", component)); },
                testing::ThrowsMessage<AssetError>(HasSubstr("nobody")));
  }
}

}  // namespace
}  // namespace qm
