/*
 * Turns changes of a component's switch or node into callbacks and keeps track of its routines.
 * RefreshLive compares the wanted state with the current one and does nothing more when they
 * agree, so it can be called again after a change.
 */
#include "engine/scene/component.h"

#include "engine/async/routine_state.h"
#include "engine/async/scheduler.h"
#include "engine/scene/guarded.h"
#include "engine/scene/lifecycle.h"

namespace qm {

void Component::SetEnabled(bool value) {
  enabled = value;
  // Before Attach there is no node, so only the switch is recorded; Attach refreshes later.
  if (node) RefreshLive();
}

void Component::DestroyComponent(float delay) { Engine::Get<Lifecycle>().Doom(*this, delay); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->IsActive() || IsDestroyed()) {
    Log::Debug("{}: a routine was not started, since the node is inactive", node->Path());
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.Running(); });
  const auto run = Engine::Get<Scheduler>().Adopt(std::move(routine), *this);
  // Listed before it first runs, so that a StopAllRoutines from within that run reaches it too.
  routines.emplace_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CreateIfActive() {
  if (created || !node->IsActive() || IsDestroyed()) return;
  created = true;
  Guarded(node, [&] { OnCreate(); });
}

void Component::RefreshLive() {
  CreateIfActive();
  const bool wanted = enabled && node->IsActive() && !IsDestroyed();
  if (wanted == live) return;
  // Set before the callback, so that a nested refresh compares with the new state.
  live = wanted;
  if (live) {
    Engine::Get<Lifecycle>().Enlist(*this);
    Guarded(node, [&] { OnEnable(); });
  } else {
    Engine::Get<Lifecycle>().Delist(*this);
    Guarded(node, [&] { OnDisable(); });
  }
}

}  // namespace qm
