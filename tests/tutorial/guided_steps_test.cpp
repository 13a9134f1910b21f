/*
 * Sends game messages to the tutorial triggers and checks which of them fire, which report
 * themselves to the server and which count as completed. Initiate sets the server's list of
 * finished tutorials and lets the event manager load it; Send then puts a message on the bus and
 * leaves time for the outcome. Saved reads the result from the requests made since the last
 * reading, so each check covers only what happened after the one before. The farm's intro is built
 * and registered by hand on top of the same setup.
 */
#include "core/message_manager.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/node_builder.h"
#include "engine/serial/markup.h"
#include "engine/ui/canvas.h"
#include "tests/support/services_test.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/framework/game_event.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kButton{3.2f, -1.5f, 0};

/// The splash's triggers and the local server, without any screen: an overlay has nowhere to open, so a trigger that
/// fires runs its protocol and its tutorial ends at once.
class GuidedStepsTest : public ServicesTest {
 protected:
  void SetUp() override { Launch("profile veteran"); }

  void Initiate(std::string_view completed) {
    AnswerData("/api/startgame/tutorial", completed);
    Tutorials().InitiateGameEvent();
    Play("wait 0.2");
  }
  static Ref<GameEvent> Trigger(int id) {
    for (const Ref<GameEvent>& event : Tutorials().Events()) {
      if (event->Id() == id) return event;
    }
    return nullptr;
  }
  // The ids are the last part of the request's path: "/api/users/saveTutorial/103" gives "103".
  // Reading uses the requests up, so a second call without new messages returns an empty list.
  std::vector<std::string> Saved() {
    std::vector<std::string> saved;
    for (const std::string& path : NewRequests()) {
      if (path.starts_with("/api/users/saveTutorial/")) saved.push_back(path.substr(path.rfind('/') + 1));
    }
    return saved;
  }
  void Send(ObserverMessageType type, std::vector<std::any> data = {}) {
    Bus().SendMessage(type, std::move(data));
    Play("wait 0.5");
  }
};

TEST_F(GuidedStepsTest, ArmsOnlyWhatTheServerHasNotCountedAndFiresOnceForItsOwnLevel) {
  Initiate("[102]");
  EXPECT_TRUE(Trigger(102)->IsCompleted());
  EXPECT_FALSE(Trigger(103)->IsCompleted());
  EXPECT_TRUE(Tutorials().HasInit());
  NewRequests();

  // The completed trigger of level 2 is not subscribed; the one of level 3 waits for its own level.
  Send(ObserverMessageType::OnFocusLevel, {1, 2, kButton});
  // Chapter and level must both match: {1, 4} has the right chapter and {2, 3} the right level,
  // and neither fires trigger 103.
  Send(ObserverMessageType::OnFocusLevel, {1, 4, kButton});
  Send(ObserverMessageType::OnFocusLevel, {2, 3, kButton});
  EXPECT_THAT(Saved(), IsEmpty());

  Send(ObserverMessageType::OnFocusLevel, {1, 3, kButton});
  EXPECT_THAT(Saved(), ElementsAre("103"));
  EXPECT_TRUE(Trigger(103)->IsCompleted());
  EXPECT_TRUE(Data().HasCompleteTutorial(103));
  EXPECT_FALSE(Tutorials().HasTutRunning()) << "with no menu to show it in, the tutorial ends at once";

  Send(ObserverMessageType::OnFocusLevel, {1, 3, kButton});
  EXPECT_THAT(Saved(), IsEmpty());
}

TEST_F(GuidedStepsTest, ASecondInitiationSubscribesNoTriggerTwiceAndAFreshLoginForgetsTheLastAccount) {
  Initiate("[]");
  Send(ObserverMessageType::OnSwapHeroTutorial);
  EXPECT_THAT(Saved(), ElementsAre("106"));

  // Another initiation in the same login keeps what fired, and a trigger still to come answers once.
  Initiate("[]");
  // The list is empty again, yet 106 stays completed, so an initiation in the same login adds to
  // what is held and does not replace it.
  EXPECT_TRUE(Trigger(106)->IsCompleted());
  Send(ObserverMessageType::OnPlantDiedInMenu);
  // Two subscriptions from the two initiations would show here as two saves of 107.
  EXPECT_THAT(Saved(), ElementsAre("107"));

  // After a logout, the next account's own list decides.
  Tutorials().ReInit();
  Initiate("[]");
  EXPECT_FALSE(Trigger(106)->IsCompleted());
  EXPECT_FALSE(Trigger(107)->IsCompleted());
  Send(ObserverMessageType::OnSwapHeroTutorial);
  EXPECT_THAT(Saved(), ElementsAre("106"));
}

TEST_F(GuidedStepsTest, ANewAccountMakesEveryTriggerSubscribableAgain) {
  Initiate("[104, 107]");
  // ResetGameEvent clears the completion that the list gave to 104 and 107; the next initiation,
  // with an empty list, then arms 104 for the message below.
  Tutorials().ResetGameEvent();
  for (const Ref<GameEvent>& event : Tutorials().Events()) EXPECT_FALSE(event->IsCompleted()) << event->Id();
  Initiate("[]");
  Send(ObserverMessageType::OnPlantInjured);
  EXPECT_TRUE(Trigger(104)->IsCompleted());
}

TEST_F(GuidedStepsTest, TheHealingLessonWaitsUntilNoOtherLessonRuns) {
  Initiate("[]");
  // Started by hand, this stands for another lesson in progress. The trigger refuses the message
  // without being used up, so the same message can still fire it after EndTutorial.
  Tutorials().StartTutorial();
  Send(ObserverMessageType::OnPlantInjured);
  EXPECT_FALSE(Trigger(104)->IsCompleted());

  Tutorials().EndTutorial();
  Send(ObserverMessageType::OnPlantInjured);
  EXPECT_TRUE(Trigger(104)->IsCompleted());
  // This is the test's first reading of the saves, so the single 104 also shows that the refused
  // message saved nothing.
  EXPECT_THAT(Saved(), ElementsAre("104"));
}

TEST_F(GuidedStepsTest, AFailedFetchKeepsTheListThatWasHeld) {
  Initiate("[101, 109]");
  Tutorials().ReInit();
  Play("fault /api/startgame/tutorial 500");
  // ReInit alone does not drop the completions of 101 and 109; only a list that arrives replaces
  // them. That 102 is still open shows that the failure does not complete everything either.
  Tutorials().InitiateGameEvent();
  Play("wait 0.5");
  TakeLoggedErrors();
  EXPECT_TRUE(Trigger(101)->IsCompleted());
  EXPECT_TRUE(Trigger(109)->IsCompleted());
  EXPECT_FALSE(Trigger(102)->IsCompleted());
}

TEST_F(GuidedStepsTest, AnOverlayLeftHalfWayFreesTheWayForTheNextLesson) {
  const Template overlay("tutorial/overlays/focus_level");
  Node& host = Scenes::Survivors().AddChild("host");
  host.Add<Canvas>();
  Tutorials().StartTutorial();
  const Ref<Node> copy = overlay.Instantiate(host);
  // The running tutorial was started by hand and EndTutorial is not called here, so it is the
  // overlay's destruction that has to end it.
  copy->Destroy();
  Play("wait 0.1");
  EXPECT_FALSE(Tutorials().HasTutRunning());
  host.Destroy();
}

/// A trigger of the farm's intro, as a scene would configure it.
class FarmIntroTest : public GuidedStepsTest {
 protected:
  void SetUp() override {
    GuidedStepsTest::SetUp();
    intro =
        NodeBuilder::BuildUnder(
            Scenes::Survivors(),
            ExpandBlueprint(ParseMarkup(
                R"(<Node name="farmIntro"><IntroTutorial id="300" messageType="OnSelectLevel" chapter="1" level="37"/></Node>)",
                "farm intro")))
            .Get<GameEvent>();
    intro->Register();
  }
  void TearDown() override { intro->GetNode().Destroy(); }

  Ref<GameEvent> intro;
};

// The configured chapter and level are a lower bound, compared chapter first: {1, 36} is one level
// short of {1, 37}, while {2, 1} passes although its level is lower. The refusals leave the
// trigger armed, so the last message can still open it.
TEST_F(FarmIntroTest, OpensFromItsLevelOnWhileTheFarmIsOpenAndNeverSavesItself) {
  Config().isFarmMaintenance = true;
  Send(ObserverMessageType::OnSelectLevel, {2, 1});
  EXPECT_FALSE(intro->IsCompleted()) << "not while the farm is closed";

  Config().isFarmMaintenance = false;
  Send(ObserverMessageType::OnSelectLevel, {1, 36});
  EXPECT_FALSE(intro->IsCompleted());
  Send(ObserverMessageType::OnSelectLevel, {2, 1});
  EXPECT_TRUE(intro->IsCompleted());
  EXPECT_THAT(Sent("/api/users/saveTutorial/300"), IsEmpty());
}

TEST_F(FarmIntroTest, StaysSilentOnceTheServerCountsIt) {
  Initiate("[300]");
  // Level 40 is past the configured 37, so the level is not what holds the trigger back.
  Send(ObserverMessageType::OnSelectLevel, {1, 40});
  EXPECT_FALSE(Tutorials().HasTutRunning());
  EXPECT_THAT(Sent("/api/users/saveTutorial/300"), IsEmpty());
}

}  // namespace
}  // namespace qm
