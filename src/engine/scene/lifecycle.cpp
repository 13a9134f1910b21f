/*
 * Runs starts, per-frame callbacks and deferred destruction for components. Enabling puts a
 * component on the lists and disabling leaves gaps in them, which RunTicks closes after its walk.
 * Doom only notes a victim; the Destroy phase runs its last callbacks, moves it to the graveyard
 * and frees it once the scheduler reports no orphans.
 */
#include "engine/scene/lifecycle.h"

#include <malloc.h>

#include "engine/async/scheduler.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scenes.h"

namespace qm {

void Lifecycle::Enlist(Component& component) {
  if (!component.started) unstarted.emplace_back(component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // Set when the default callback ran, so that enabling the component again does not put it back
    // on that list.
    if (component.skips[tick]) continue;
    component.tickSlots[tick] = static_cast<int>(tickers[tick].size());
    tickers[tick].push_back(&component);
  }
}

void Lifecycle::Delist(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (const int slot = std::exchange(component.tickSlots[tick], -1); slot >= 0) tickers[tick][slot] = nullptr;
  }
}

void Lifecycle::Doom(Object& victim, float delay) { doomed.push_back({victim, Time::Now() + delay}); }

void Lifecycle::NotifyFocus(bool focused) {
  for (const Ref<Component>& component : FindAll<Component>()) {
    if (component->live) Guarded(component->node, [&] { component->OnFocus(focused); });
  }
}

void Lifecycle::Step(Phase phase) {
  switch (phase) {
    case Phase::Starts:
      return RunStarts();
    case Phase::Update:
      return RunTicks(Component::kUpdateTick, &Component::Update);
    case Phase::Animate:
      return RunTicks(Component::kAnimateTick, &Component::Animate);
    case Phase::LateUpdate:
      return RunTicks(Component::kLateUpdateTick, &Component::LateUpdate);
    case Phase::Destroy:
      DestroyDue();
      if (graveyard.empty()) return;
      Engine::Get<Scheduler>().CancelOrphanedDelays();
      if (!Engine::Get<Scheduler>().HasOrphans()) FreeDestroyed();
      return;
    default:
      return;
  }
}

void Lifecycle::RunStarts() {
  // An OnStart may enable further components; they land in the emptied list and start in this same
  // phase.
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      // One switched off before its start is passed over and enlisted again when it is next
      // enabled. One listed twice starts once, since the exchange comes last and marks it.
      if (!component || !component->live || std::exchange(component->started, true)) continue;
      Guarded(component->node, [&] { component->OnStart(); });
    }
  }
}

void Lifecycle::RunTicks(Component::Tick tick, void (Component::*callback)()) {
  std::vector<Component*>& list = tickers[tick];
  // The count is taken first, so whatever is enlisted during the walk waits for the next frame. An
  // index stays good when the list grows, where an iterator would not.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (component && component->started) Guarded(component->node, [&] { (component->*callback)(); });
  }

  // Closes the gaps and renumbers the slots, by which Delist finds its entry. From A, null, B that
  // skips, C: A keeps slot 0, B gets -1, C gets 1 and the list shrinks to two.
  int kept = 0;
  for (Component* component : list) {
    if (!component) continue;
    component->tickSlots[tick] = component->skips[tick] ? -1 : kept;
    if (!component->skips[tick]) list[kept++] = component;
  }
  list.resize(kept);
}

void Lifecycle::DestroyDue() {
  const auto isDue = [](const Doomed& entry) { return Time::Reached(entry.due, Clock::Game); };
  // Searched from the beginning each time, since callbacks may doom more and so move the entries.
  for (auto next = doomed.begin(); (next = std::ranges::find_if(doomed, isDue)) != doomed.end();) {
    const Ref<Object> victim = next->victim;
    doomed.erase(next);
    if (!victim) continue;
    if (const Ref<Node> node = victim.As<Node>()) {
      Destroy(*node);
    } else {
      Destroy(*victim.As<Component>());
    }
  }
}

void Lifecycle::Destroy(Node& node) {
  node.SetActive(false);
  for (const Ref<Component>& component : node.GetAllInChildren<Component>()) {
    // An earlier OnDestroy may have moved this component's node out of the tree, and then it is
    // spared.
    if (component->created && component->node->IsWithin(node))
      Guarded(component->node, [&] { component->OnDestroy(); });
  }
  node.MarkTreeDestroyed();
  node.RefreshActive();  // In case a callback switched it on again.
  // Noted before Detach, which clears the parent.
  hasBuriedScene = hasBuriedScene || !node.parent;
  graveyard.push_back(node.parent ? node.Detach() : Engine::Get<Scenes>().Release(node));
}

void Lifecycle::FreeDestroyed() {
  graveyard.clear();
  if (std::exchange(hasBuriedScene, false)) malloc_trim(0);
}

void Lifecycle::Destroy(Component& component) {
  component.StopAllRoutines();
  component.SetEnabled(false);
  if (component.created) Guarded(component.node, [&] { component.OnDestroy(); });
  component.MarkDestroyed();
  // If OnDestroy enabled it again, this takes it off the tick lists, which hold bare pointers.
  component.RefreshLive();

  auto& siblings = component.node->components;
  // Looked up after the callbacks, which may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard.push_back(std::move(*place));
  siblings.erase(place);
}

}  // namespace qm
