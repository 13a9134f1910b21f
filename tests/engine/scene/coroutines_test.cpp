/*
 * Runs coroutines that belong to a component and reads from a journal which of them resumed, in
 * what order, and how they ended. Worker supplies the bodies; the tests start them, step the frame
 * clock and take what was noted. Routines stop when their component is deactivated. Tasks carry on
 * through that, and a delay inside one ends with the owner unless the task has asked to outlive
 * it.
 */
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Worker : public Probe {
 public:
  using Probe::Probe;

  // The text is taken by value because it has to live in the coroutine's frame across the wait,
  // after the caller's temporary is gone.
  Routine NoteAfter(std::string what, RoutineWait wait) {
    co_await wait;
    Note(what);
  }
  Routine Outer() {
    const NoteOnExit exit{*this};
    co_await NoteAfter("inner", Seconds(1));
    Note("outer");
  }
  Routine StopsItself() {
    co_await NextFrame();
    StopAllRoutines();
    Note("ran on");
    co_await NextFrame();
    Note("too far");
  }

  Task<> NoteAfterDelay(std::string what, int milliseconds) {
    co_await Delay(milliseconds);
    Note(what);
  }
  Task<> HoldsAGuard() {
    const NoteOnExit exit{*this};
    co_await NoteAfterDelay("too late", 1000);
  }
  Task<> Books(Pending<int> answer) {
    const int amount = co_await answer;
    label->SetName(std::to_string(amount));
    Note("booked " + label->Name());
    co_await NoteAfterDelay("too late", 10);
  }
  Task<> Persists() {
    co_await OutliveOwner();
    co_await Delay(100);
    Note("persisted");
  }
  Task<> Fails(int milliseconds) {
    co_await Delay(milliseconds);
    throw std::runtime_error("boom");
  }
  Task<> Gathers() {
    try {
      // Both tasks are awaited to their end before the exception comes out: the failure is due at
      // 10 ms, yet "slow" at 100 ms is noted before "caught".
      co_await WhenAll({Fails(10), NoteAfterDelay("slow", 100)});
    } catch (const std::runtime_error&) {
      Note("caught");
    }
  }

  Ref<Node> label;

 private:
  struct NoteOnExit {
    // Runs when the coroutine's frame is unwound, whether the body finished or was stopped, so the
    // note shows that locals are destroyed either way.
    ~NoteOnExit() { worker.Note("unwound"); }
    const Worker& worker;
  };
};

// The journal's base stands first so that it is built before the engine and destroyed after it;
// probes hold a reference to it.
class CoroutinesTest : protected WithJournal, public EngineTest {
 protected:
  CoroutinesTest() {
    worker->label = worker->GetNode().AddChild("label");
    Step();
    Taken();
  }

  void DestroyWorker() {
    worker->GetNode().Destroy();
    Step();
    std::erase(journal, "w:disable");
    std::erase(journal, "w:destroy");
  }

  Ref<Worker> worker = scene.AddChild("w").Add<Worker>(journal);
};

TEST_F(CoroutinesTest, RoutinesWaitOnTheirOwnClock) {
  Time::SetScale(0);
  worker->StartRoutine(worker->NoteAfter("game", Seconds(0.5)));
  worker->StartRoutine(worker->NoteAfter("real", RealSeconds(0.5)));
  worker->StartRoutine(worker->NoteAfter("zero", Seconds(0)));
  EXPECT_THAT(Taken(), IsEmpty());
  Step();
  EXPECT_THAT(Taken(), ElementsAre("w:zero"));
  // One frame has passed already, so these make 29. The thirtieth completes half a real second at
  // 60 frames a second.
  Step(28);
  EXPECT_THAT(Taken(), IsEmpty());
  Step();
  EXPECT_THAT(Taken(), ElementsAre("w:real"));
  Time::SetScale(2);
  // At double speed a quarter of a second covers the half second of game time.
  Run(0.25);
  EXPECT_THAT(Taken(), ElementsAre("w:game"));
}

TEST_F(CoroutinesTest, ANestedRoutineRunsInItsParentAndStopsWithIt) {
  const RoutineHandle finished = worker->StartRoutine(worker->Outer());
  Run(1);
  EXPECT_THAT(Taken(), ElementsAre("w:inner", "w:outer", "w:unwound"));
  EXPECT_FALSE(finished.Running());

  worker->StartRoutine(worker->Outer());
  // Deactivation unwinds the routine before OnDisable is called, and activating again does not
  // resume it.
  worker->SetActive(false);
  worker->SetActive(true);
  Run(2);
  EXPECT_THAT(Taken(), ElementsAre("w:unwound", "w:disable", "w:enable"));
}

TEST_F(CoroutinesTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  worker->StartRoutine(worker->StopsItself());
  Step(3);
  EXPECT_THAT(Taken(), ElementsAre("w:ran on"));
}

TEST_F(CoroutinesTest, DelaysOfOneFrameResumeInDueOrderWhileInactiveAndPaused) {
  worker->SetActive(false);
  Taken();
  Time::SetScale(0);
  worker->NoteAfterDelay("170", 170);
  worker->NoteAfterDelay("150", 150);
  worker->NoteAfterDelay("also 150", 150);
  // One step now lasts a whole second, so all three fall due in the same frame. Equal delays keep
  // the order in which they were started.
  frameRate = 1;
  Step();
  EXPECT_THAT(Taken(), ElementsAre("w:150", "w:also 150", "w:170"));
}

TEST_F(CoroutinesTest, ADelayEndsWithItsOwnerAndUnwindsThoseThatAwaitIt) {
  const Task<> task = worker->HoldsAGuard();
  DestroyWorker();
  EXPECT_TRUE(task.Done());
  Run(2);
  EXPECT_THAT(Taken(), ElementsAre("w:unwound"));
}

TEST_F(CoroutinesTest, AnAnswerIsStillBookedAfterItsOwnerIsDestroyed) {
  const Pending<int> answer;
  worker->Books(answer);
  DestroyWorker();
  Run(1);
  EXPECT_FALSE(worker);
  // The coroutine's copy of the Pending shares its answer with this one. The delay that follows
  // the booking ends without noting "too late", as the owner is gone.
  answer.Resolver()(42);
  Run(1);
  EXPECT_THAT(Taken(), ElementsAre("w:booked 42"));
  EXPECT_EQ(worker.Peek(), nullptr) << "the subtree is freed once nothing can touch it";
}

TEST_F(CoroutinesTest, ATaskMayAskToOutliveItsOwner) {
  worker->Persists();
  DestroyWorker();
  Run(0.2);
  EXPECT_THAT(Taken(), ElementsAre("w:persisted"));
}

TEST_F(CoroutinesTest, AnExceptionReachesWhoeverAwaitsItAndIsOtherwiseLogged) {
  worker->Gathers();
  Run(0.2);
  EXPECT_THAT(Taken(), ElementsAre("w:slow", "w:caught"));
  EXPECT_THAT(TakeLoggedErrors(), IsEmpty());

  worker->Fails(10);
  Step(2);
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Test/w: boom")));
}

}  // namespace
}  // namespace qm
