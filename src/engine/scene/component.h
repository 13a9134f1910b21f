#pragma once

#include <array>

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace qm {

template <class T>
class Schema;

/// A behaviour of a node, which owns it. The fields that its scene file gives are set before any callback, also on a
/// node that is never activated. An exception from a callback is logged and ends only that callback.
///
/// A class that scene files name is registered with QM_COMPONENT (see component_registry.h).
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  /// The component's own switch. Its routines go on while it is off.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Whether it is switched on and its node is active: it is between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return live; }

  /// Removes just this component, at the end of the frame or, given a delay in game seconds, of that frame.
  void DestroyComponent(float delay = 0);

  /// Runs the routine up to its first wait. On an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Short for the same on its node.
  bool IsActive() const { return node->IsActive(); }
  void SetActive(bool value) const { node->SetActive(value); }
  Vec3 Position() const { return node->Position(); }
  template <class T>
  Ref<T> Get() const {
    return node->Get<T>();
  }

 protected:
  /// Once, when the node is first active. In a subtree that appears, every OnCreate runs before any OnEnable.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first Update; not again when a pooled node is reused.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran.
  virtual void OnDestroy() {}
  /// The window gained or lost the focus.
  virtual void OnFocus(bool /*focused*/) {}

 private:
  friend class Lifecycle;
  friend class Node;

  enum Tick { kUpdateTick, kAnimateTick, kLateUpdateTick, kTickCount };

  // The callbacks of each frame, in this order. These defaults take the component off the list, so that one without
  // the callback costs nothing; they are private so that an override cannot call them.
  virtual void Update() { skips[kUpdateTick] = true; }
  /// For what plays animations: after the routines, and before LateUpdate.
  virtual void Animate() { skips[kAnimateTick] = true; }
  virtual void LateUpdate() { skips[kLateUpdateTick] = true; }

  void CreateIfActive();
  void RefreshLive();

  Node* node = nullptr;
  std::vector<RoutineHandle> routines;
  bool enabled = true;
  bool created = false;
  bool started = false;
  bool live = false;
  std::array<bool, kTickCount> skips{};
  std::array<int, kTickCount> tickSlots{-1, -1, -1};
};

/// A handle to one use of a pooled component: it tests false once that goes back to the pool, and stays false when the
/// pool hands it out again.
template <class T>
class SpawnRef {
 public:
  SpawnRef() = default;
  SpawnRef(std::nullptr_t) {}
  SpawnRef(const Ref<T>& target) : target(target) {
    if (!target) return;
    node = target->GetNode();
    spawnCount = node->SpawnCount();
  }
  SpawnRef(T* target) : SpawnRef(Ref<T>(target)) {}

  explicit operator bool() const { return target && node->SpawnCount() == spawnCount; }
  /// The target, or nothing once that use has ended.
  Ref<T> Lock() const { return *this ? target : nullptr; }
  T* operator->() const { return Lock().operator->(); }
  T& operator*() const { return *operator->(); }

 private:
  Ref<T> target;
  Ref<Node> node;
  int spawnCount = 0;
};

/// A node, given as itself or as any of its components: what operations on whole objects take.
class NodeRef : public Ref<Node> {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}
  NodeRef(Node& node) : Ref(node) {}
  NodeRef(Node* node) : Ref(node) {}
  NodeRef(Ref<Node> node) : Ref(std::move(node)) {}
  NodeRef(const Component& component) : Ref(component.GetNode()) {}
  NodeRef(const Component* component) : Ref(component ? &component->GetNode() : nullptr) {}
  template <std::derived_from<Component> T>
  NodeRef(const Ref<T>& component) : NodeRef(component.Peek()) {}
};

}  // namespace qm
