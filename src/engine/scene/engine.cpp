/*
 * Builds the one running engine, steps its systems through each frame and tears them down. One
 * phase passes through all the systems, in the order in which they were made, before the next
 * phase begins. Teardown goes the other way, after the scenes have been destroyed and the tasks
 * cancelled.
 */
#include "engine/scene/engine.h"

#include "engine/async/scheduler.h"
#include "engine/base/random.h"
#include "engine/scene/guarded.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/text/localization.h"

namespace qm {
namespace {

/// Gives the platform's services their turn in the frame.
class ServiceTurn final : public System {
  void Step(Phase phase) override {
    if (phase != Phase::Requests) return;
    Platform().Update(Time::Now(Clock::Real), std::chrono::floor<std::chrono::seconds>(Time::UtcNow()));
  }
};

}  // namespace

Engine::Engine(const ClockSource& clock, RandomSource& random) {
  if (current) throw std::logic_error("an engine is running already");
  current = this;
  Time::Reset(&clock);
  Random::source = &random;
  // Made up front, which fixes their order within a phase.
  Get<Scheduler>();
  Get<Scenes>();
  Get<Lifecycle>();
  Get<ServiceTurn>();
}

Engine::~Engine() {
  Get<Scheduler>().CancelAllTasks();
  Get<Scenes>().DestroyAll();
  // Again, since callbacks during DestroyAll may have started tasks.
  Get<Scheduler>().CancelAllTasks();
  Get<Lifecycle>().FreeDestroyed();
  while (!systems.empty()) {
    const std::unique_ptr<System> last = std::move(systems.back());
    systems.pop_back();
    // The slot is emptied before the system dies, so a Get from its destructor makes a fresh one,
    // which this loop also removes.
    std::ranges::replace(slots, last.get(), nullptr);
  }
  Localization::SetLocale(Localization::kFallback);
  Random::source = nullptr;
  Time::Reset(nullptr);
  current = nullptr;
}

void Engine::Step() {
  Time::BeginFrame();
  for (int phase = 0; phase <= static_cast<int>(Phase::Destroy); ++phase) {
    // By index, since a step may bring a system into being.
    for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, [&] { systems[i]->Step(static_cast<Phase>(phase)); });
  }
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

System& Engine::Install(size_t slot, std::unique_ptr<System> system) {
  // Slot numbers are shared by all engines of the process, so a new engine's list may have to grow
  // by several places at once.
  slots.resize(std::max(slots.size(), slot + 1));
  return *(slots[slot] = systems.emplace_back(std::move(system)).get());
}

}  // namespace qm
