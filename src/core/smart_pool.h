#pragma once

#include <map>

#include "core/singleton.h"
#include "engine/scene/template.h"

namespace Vantrel::Tools {

/// The parked copies of one template.
class Pool : public qm::Object {
 public:
  Pool(qm::Template source, int capacity);

  /// A parked copy or a new one, under the parent at scale 1. `place` sees it before it is activated.
  qm::Ref<qm::Node> Spawn(qm::Node& parent, const std::function<void(qm::Node&)>& place);
  void Despawn(qm::Node& copy);

 private:
  qm::Template source;
  std::vector<qm::Ref<qm::Node>> inactive;
  int nextId = 0;
};

/// Marks a copy that a pool made.
struct PoolIdentify : qm::Component {
  qm::Ref<Pool> pool;
  bool parked = false;
};

/// Reuses the copies of templates: bullets, enemies, damage numbers, list cells. A scene that spawns has one, and its
/// pools end with it. Every spawn gives an active copy; ask it for its component with `->Get<T>()`.
class SmartPool : public Singleton<SmartPool> {
 public:
  static constexpr int DEFAULT_POOL_SIZE = 5;

  void Init(const qm::Template& source, int capacity = DEFAULT_POOL_SIZE);
  void Preload(const qm::Template& source, int count);
  /// Preloads every template below that folder.
  void PreloadResource(std::string_view folder, int count);

  /// At a world position and rotation; without a parent, at the top of the pool's scene.
  qm::Ref<qm::Node> Spawn(const qm::Template& source, qm::Vec3 position, float rotation = 0,
                          const qm::NodeRef& parent = nullptr);
  /// At the world's origin, keeping its rotation.
  qm::Ref<qm::Node> Spawn(const qm::Template& source, const qm::NodeRef& parent);
  /// At its anchors.
  qm::Ref<qm::Node> SpawnUI(const qm::Template& source, const qm::NodeRef& parent);
  qm::Ref<qm::Node> SpawnUI(const qm::Template& source, qm::Vec3 position, float rotation, const qm::NodeRef& parent) {
    return Spawn(source, position, rotation, parent);
  }
  /// After that many seconds of game time.
  void SpawnObjectAfterSeconds(const qm::Template& source, qm::Vec3 position, float rotation, float delay);

  /// Parks the copy, which ends its tweens and the `SpawnRef`s to it. A node that no pool made is only deactivated.
  void Despawn(const qm::NodeRef& copy);
  /// After that many seconds of game time, unless the copy has come back by then.
  void Despawn(const qm::NodeRef& copy, float delay);

  qm::Node& Container() const { return GetNode(); }

 private:
  qm::Ref<qm::Node> Take(const qm::Template& source, const qm::NodeRef& parent,
                         const std::function<void(qm::Node&)>& place);
  qm::Routine DelaySpawn(qm::Template source, qm::Vec3 position, float rotation, float delay);
  qm::Routine DelayDespawn(qm::Ref<qm::Node> copy, float delay);

  std::map<qm::Template, Pool> pools;
};

}  // namespace Vantrel::Tools

namespace qm {

using Vantrel::Tools::SmartPool;

inline SmartPool& Pools() { return *SmartPool::Instance(); }

}  // namespace qm
