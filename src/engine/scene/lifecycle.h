#pragma once

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace qm {

/// Calls the components' starts and per-frame callbacks, in the order in which they were enabled, and carries out
/// destruction at the end of the frame. Game code reaches it only through nodes and components.
class Lifecycle final : public System {
 public:
  void Enlist(Component& component);
  void Delist(Component& component);

  /// Schedules the destruction of a node or a component.
  void Doom(Object& victim, float delay);
  /// Destroys what is due, and whatever its callbacks doom in turn.
  void DestroyDue();
  /// When a whole scene was among what is freed, the allocator gives the memory that it has to spare back to the
  /// system: a scene leaves the holes of its nodes, textures and pixels, which the next one seldom fills.
  void FreeDestroyed();

  /// Tells every active component of a change of focus.
  static void NotifyFocus(bool focused);

 private:
  struct Doomed {
    Ref<Object> victim;
    double due;
  };

  void Step(Phase phase) override;
  void RunStarts();
  void RunTicks(Component::Tick tick, void (Component::*callback)());
  void Destroy(Node& node);
  void Destroy(Component& component);

  std::vector<Ref<Component>> unstarted;
  /// A delisted component leaves a null, so that the lists can change while they are walked.
  std::array<std::vector<Component*>, Component::kTickCount> tickers;
  std::vector<Doomed> doomed;
  /// What has been destroyed, kept in memory while a task of a destroyed owner may still touch it.
  std::vector<std::unique_ptr<Object>> graveyard;
  bool hasBuriedScene = false;
};

}  // namespace qm
