/*
 * Exercises interface components and a tap guard by building a small scene or object, letting time
 * pass in measured steps and comparing what was reported. Handlers gather events into a string or
 * a counter, so their order and number are checked together. Many time steps end just before or
 * just after a threshold, so a changed duration in a component or in the markup moves the expected
 * values.
 */
#include "core/smart_pool.h"
#include "engine/services/services.h"
#include "tests/engine/ui/ui_test.h"
#include "ui/buttons.h"
#include "ui/guards.h"
#include "ui/skeleton_button.h"
#include "ui/tab_state_machine.h"
#include "ui/vertex_reveal_animation.h"

namespace qm {
namespace {

using testing::ElementsAre;
using WidgetsTest = UiTest;

TEST_F(WidgetsTest, TabsStayInViewAndReportOnlyRealChanges) {
  Show(R"(<Node name="tabs"><TabStateMachine defaultState="#b"/><Node name="a"/><Node name="b"/></Node>)");
  const auto tabs = At("tabs").Get<TabStateMachine>();
  std::string events;
  tabs->OnStateEntered.Connect(tabs, [&](const Ref<Node>& tab) { events += "+" + tab->Name(); });
  tabs->OnStateExited.Connect(tabs, [&](const Ref<Node>& tab) { events += "-" + tab->Name(); });
  // The second visit to a changes nothing, and "tabs" is the machine's own node, not a tab.
  // Neither adds an event, so four calls leave three entries, with the exit before the entry.
  for (const char* path : {"tabs/a", "tabs/a", "tabs", "tabs/b"}) tabs->ChangeState(At(path));
  EXPECT_EQ(events, "+a-a+b");
  EXPECT_TRUE(At("tabs/a").IsActive() && tabs->AtLast() && !tabs->AtFirst());
}

TEST_F(WidgetsTest, AKitButtonDipsAndClicksEvenWhenTheTapPutsItAway) {
  Show(R"(<Node from="core/audio"/><Node name="ok" from="ui/primary_button" text="OK" scale="0.5"/>)");
  Node& ok = At("ok");
  ok.Get<Button>()->onClick.Connect(ok, [&] { ok.SetActive(false); });
  const Vec2 nearTheEdge(88, 0);
  Press(nearTheEdge);
  Run(0.2);
  // The dip is relative to the button's own scale: nine tenths of 0.5 is 0.45.
  EXPECT_FLOAT_EQ(ok.Scale().x, 0.45f);
  Release(nearTheEdge);
  EXPECT_FALSE(ok.IsActive());
  // The handler deactivated the button in the middle of its click, yet the scale must be back, or
  // the button would come up shrunk next time.
  EXPECT_EQ(ok.Scale().x, 0.5f);
  EXPECT_THAT(dynamic_cast<SilentMixer&>(*Platform().mixer).Heard(), ElementsAre(Sound::Find("ui/button")));
}

TEST_F(WidgetsTest, AnEffectReturnsToThePoolAfterEachPlaying) {
  Make<SmartPool>();
  const Template source("samples/effect");
  const auto effect = Pools().Spawn(source, Vec3(0));
  for (int use = 0; use < 2; ++use) {
    Run(0.1);
    EXPECT_TRUE(effect->IsActive());
    Run(0.2);
    EXPECT_FALSE(effect->IsActive());
    // Getting the same object back proves the reuse, and this spawn also starts the next round's
    // playing.
    EXPECT_EQ(Pools().Spawn(source, Vec3(0)), effect);
  }
}

TEST_F(WidgetsTest, ARevealSweepsInRealTimeAndEndsDespiteATrailingBlank) {
  Show(R"(<Node name="line"><Text text="ab c "/><VertexRevealAnimation FadeSpeed="15"/></Node>)");
  const auto reveal = At("line").Get<VertexRevealAnimation>();
  const auto opacity = [&](int index) { return std::lround(At("line").Get<Text>()->CharacterTint(index).a * 255); };
  int completions = 0;
  reveal->OnCompleteAnimationFadeIn.Connect(reveal, [&] { ++completions; });
  // With game time standing still, a reveal that followed it would never advance.
  Time::SetScale(0);

  reveal->StartAnimateVertexFadeInColors();
  Run(0.15);
  // Index 3 is the c, since the blank before it counts as a character.
  EXPECT_THAT((std::array{opacity(0), opacity(1), opacity(3)}), ElementsAre(50, 25, 0));
  Run(1.1);
  EXPECT_EQ(completions, 0);
  // The completion falls between 1.25 and 1.35 s after the start.
  Run(0.1);
  EXPECT_EQ(completions, 1);
  Run(0.1);
  EXPECT_TRUE(reveal->HasComplete());

  reveal->StartAnimateVertexFadeInColors();
  EXPECT_EQ(opacity(3), 0);
  // Stopping does not leave the text half shown: it ends opaque, and the completion is reported a
  // second time.
  reveal->StopAnimateVertexFadeInColors();
  Run(2);
  EXPECT_EQ(opacity(3), 255);
  EXPECT_EQ(completions, 2);
}

TEST_F(WidgetsTest, ALongPressHoldsUntilTheNextTap) {
  Show(R"(<Node name="spin" size="200"><Skeleton asset="plants/101"/><Text/><Node name="hint"/>
      <SkeletonButton skeleton="#self" spinTxt="#self" holdTxt="#hint"
                      pressOnAnimName="atkR" holdOnAnimName="idleR" pressOffAnimName="atkL"/></Node>)");
  const auto button = At("spin").Get<SkeletonButton>();
  std::string events;
  button->onPressEvent.Connect(button, [&] { events += "press "; });
  button->onHoldingEvent.Connect(button, [&] { events += "hold "; });
  button->onCancelHoldingEvent.Connect(button, [&] { events += "cancel "; });
  const auto pressFor = [&](double seconds) {
    Press({0, 0});
    Run(seconds);
    Release({0, 0});
    return std::exchange(events, "") + button->Get<Text>()->GetText();
  };

  // The calls build on each other. 0.7 s is too short to hold and 0.8 s is enough; the hold then
  // outlasts another long press, and the short tap ends it.
  EXPECT_EQ(pressFor(0.7), "press cancel Spin");
  EXPECT_EQ(pressFor(0.8), "press hold Stop");
  EXPECT_EQ(pressFor(0.8), "Stop");
  EXPECT_EQ(pressFor(0.1), "cancel Spin");
  button->SetLockBtn(true);
  EXPECT_EQ(pressFor(1), "Spin");
}

// "Less than" its seconds since the last accepted tap refuses a tap; at exactly its seconds it is taken.
TEST_F(WidgetsTest, ATapGuardRefusesUnderItsSecondsAndTakesATapAtThem) {
  for (const double seconds : {0.3, 0.45, 0.5}) {
    TapGuard guard(seconds);
    ASSERT_TRUE(guard.Accept());
    // Rounded, because a product such as 0.45 times the frame rate may come out just below a whole
    // number, and cutting it off would lose a step.
    Step(static_cast<int>(std::lround(seconds * frameRate)) - 1);
    EXPECT_FALSE(guard.Accept()) << seconds;
    Step();
    EXPECT_TRUE(guard.Accept()) << seconds;
  }
}

}  // namespace
}  // namespace qm
