/*
 * Checks the shared services that the rest of the game leans on: the singletons, the message bus,
 * the object pool, the notices and tooltips, and the audio. Each group builds what it needs in an
 * empty engine scene and moves time on with Step or Run. Many checks come after such a step,
 * because destruction, timers and closing take effect only as frames pass.
 */
#include "core/audio_controller.h"
#include "core/message_manager.h"
#include "core/smart_pool.h"
#include "core/ui_controller.h"
#include "engine/services/services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each type passes itself to its base, so the three have separate instances.
struct Newest : Singleton<Newest> {};
struct First : PersistentSingleton<First> {};
struct Humble : PersistentHumbleSingleton<Humble> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, EachKindKeepsTheRightInstance) {
  EXPECT_FALSE(Newest::Instance());
  const Ref<Newest> older = Make<Newest>(), newer = Make<Newest>();
  // No First was made before this, so asking for the instance creates it.
  const Ref<First> first = First::Instance();
  const Ref<Humble> humble = Make<Humble>();
  // Lets a frame pass, so that the second First and the second Humble are clearly the later ones.
  Step();
  const Ref<First> second = Make<First>();
  const Ref<Humble> successor = Make<Humble>();
  EXPECT_EQ(Newest::Instance(), newer);
  newer->GetNode().Destroy();
  Step();
  // When the newest goes, the one before it takes over again. A second First, by contrast, is
  // removed in favour of the one there, and a second Humble removes its forerunner.
  EXPECT_EQ(Newest::Instance(), older);
  EXPECT_TRUE(first && !second && First::Instance() == first);
  EXPECT_TRUE(!humble && successor && Humble::Instance() == successor);
}

struct Listener : Component, IMessageHandle {
  void Handle(const Message&) override { onMessage(); }
  Action onMessage;
};

using BusTest = EngineTest;

TEST_F(BusTest, ADeliveryWalksThoseItStartedWithFromLastToFirstAndSkipsTheRemoved) {
  constexpr auto kTopic = ObserverMessageType::OnGameStart;
  std::string heard;
  std::map<char, Ref<Listener>> listeners;
  for (const char name : std::string("abcdef")) {
    listeners[name] = Make<Listener>();
    // The name is captured by value because the loop variable is gone by the time of the call.
    listeners[name]->onMessage = [&, name] { heard += name; };
  }
  // The second a is ignored and the first keeps its place, so a is still heard last.
  for (const char name : std::string("abcdea")) Bus().AddSubcriber(kTopic, listeners[name]);
  listeners['b']->GetNode().Destroy();
  Step();
  // Runs first, as e was added last. It removes itself and c, which is still to come, and adds f,
  // which has to wait for the next delivery. With b destroyed, this round gives e, d, a and the
  // next one f, d, a.
  listeners['e']->onMessage = [&] {
    heard += 'e';
    for (const char name : {'e', 'c'}) Bus().RemoveSubcriber(kTopic, listeners[name]);
    Bus().AddSubcriber(kTopic, listeners['f']);
  };

  Bus().SendMessage(kTopic);
  EXPECT_EQ(std::exchange(heard, ""), "eda");
  Bus().SendMessage(kTopic);
  EXPECT_EQ(heard, "fda");
}

class PoolTest : public EngineTest {
 protected:
  Ref<SmartPool> pool = Make<SmartPool>();
  Template box{"samples/box"};
};

TEST_F(PoolTest, ACopyIsParkedOnceAndComesBackReset) {
  const Ref<Node> first = pool->Spawn(box, Vec3(1, 2, 3), 45);
  first->SetScale(3);
  pool->Despawn(first);
  // Returning a copy twice must park it once. Otherwise the second spawn below would hand out the
  // same copy again instead of the new box_01.
  pool->Despawn(first);
  EXPECT_FALSE(first->IsActive());

  EXPECT_EQ(pool->Spawn(box, Vec3(4, 5, 6)), first);
  EXPECT_TRUE(first->IsActive() && first->Scale() == Vec2(1) && first->Position() == Vec3(4, 5, 6));
  EXPECT_EQ(pool->Spawn(box, Vec3(0))->Name(), "box_01");

  pool->Despawn(first);
  // Destroys a copy while it is parked. The pool has to pass over it and make a new one, and the
  // numbering goes on.
  first->Destroy();
  Step();
  EXPECT_EQ(pool->Spawn(box, Vec3(0))->Name(), "box_02");
}

TEST_F(PoolTest, ATimedReturnAndATargetNameOneUseOfACopy) {
  const Ref<Node> copy = pool->Spawn(box, Vec3(0));
  // Refers to this use of the copy, not just to the object, so it is empty after the respawn
  // although the component still exists.
  const SpawnRef<Component> target = copy->Get<Component>();
  pool->Despawn(copy, 1);
  pool->Despawn(copy);
  ASSERT_EQ(pool->Spawn(box, Vec3(0)), copy);
  EXPECT_FALSE(target);
  pool->Despawn(copy, 2);
  // The timer of 1 s belongs to the use that was ended early and must not end this one. Only the 2
  // s set for the new use count, reached after another 0.5.
  Run(1.5);
  EXPECT_TRUE(copy->IsActive());
  Run(0.5);
  EXPECT_FALSE(copy->IsActive());
}

class OverlaysTest : public EngineTest {
 protected:
  /// The text of that node, or "hidden".
  std::string Showing(std::string_view path) const {
    // A node counts as hidden when a parent is off too, so the path may lead deep into a closed
    // panel.
    const Ref<Node> node = overlays->FindChild(path);
    return node->IsActive() ? node->Get<Text>()->GetText() : "hidden";
  }
  std::string Notice() const { return Showing("notice/panel/content/message"); }
  void PressOk() const { overlays->FindChild("notice/panel/content/oneButton/ok")->Get<Button>()->onClick.Emit(); }

  Ref<Node> overlays = Template("core/overlays").Instantiate(scene);
};

TEST_F(OverlaysTest, ANoticeRunsOnlyItsOwnActionOnceAndIsNotClosedByTheOneBefore) {
  std::string ran;
  Ui().ShowNotify("first", NotifyType::Normal, [&] { ran += "first"; });
  Ui().ShowNotify("second", NotifyType::Normal, [&] { ran += "second"; });
  PressOk();
  // The action is spent by the first press, and the one of the replaced notice never runs.
  PressOk();
  EXPECT_EQ(ran, "second");
  Run(0.1);
  // Comes while the second notice is still closing. The end of that closing must not take the
  // third one away.
  Ui().ShowNotify("third");
  Run(1);
  EXPECT_EQ(Notice(), "third");
  PressOk();
  Run(0.25);
  EXPECT_EQ(Notice(), "hidden");
}

TEST_F(OverlaysTest, ATooltipDropsOthersForItsWholeRunEvenWhilePaused) {
  // Stops game time, so the tooltip can only run on real time.
  Time::SetScale(0);
  Ui().ShowTooltip("first");
  EXPECT_EQ(Showing("tooltip/text"), "hidden");
  Run(1);
  // Comes 1 s into the first one's run and is dropped, not queued. At 2.7 s the run is over and
  // the third is accepted.
  Ui().ShowTooltip("second");
  EXPECT_EQ(Showing("tooltip/text"), "first");
  Run(1.7);
  Ui().ShowTooltip("third");
  Run(0.5);
  EXPECT_EQ(Showing("tooltip/text"), "third");
}

using AudioTest = EngineTest;

TEST_F(AudioTest, StoredSilenceHoldsFromTheStartAndMusicWaitsToBeSwitchedOn) {
  // The silence has to be stored before the audio is created for it to hold from the start.
  Platform().preferences.SetFloat("sfx_audio", 0);
  Platform().preferences.SetFloat("music_audio", 0);
  Template("core/audio").Instantiate(scene);
  const auto& heard = static_cast<SilentMixer&>(*Platform().mixer).Heard();
  const Sound tune = *Sound::Find("music/menu");

  Audio().UnmuteSFX();
  Audio().PlayBtnAudio();
  Audio().PlayMusic(tune);
  EXPECT_THAT(heard, IsEmpty());
  // Starts the tune asked for while music was off. The button sound was not kept for later.
  Audio().SetMusic(true);
  EXPECT_THAT(heard, ElementsAre(tune));
}

}  // namespace
}  // namespace qm
