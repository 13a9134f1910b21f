/*
 * Keeps one Pool per template and lends out its copies. Every spawn passes through Take, which
 * creates the pool on first use and hands it a callback that places the copy. Despawn switches the
 * copy off, moves it under the pool's own node and gives it back to the Pool named in its
 * PoolIdentify, whose parked flag tells whether the copy is in the list.
 */
#include "core/smart_pool.h"

#include "engine/scene/component_registry.h"

namespace Vantrel::Tools {

using namespace qm;

// Capacity only reserves room in the list. No copy is made here, and the list may outgrow it.
Pool::Pool(Template source, int capacity) : source(std::move(source)) { inactive.reserve(capacity); }

Ref<Node> Pool::Spawn(Node& parent, const std::function<void(Node&)>& place) {
  // Placing comes before activation, so the copy never becomes active at its old position.
  const auto bringOut = [&](Node& copy) {
    place(copy);
    copy.SetScale(1);
    copy.SetActive(true);
  };
  while (!inactive.empty()) {
    const Ref<Node> copy = std::move(inactive.back());
    inactive.pop_back();
    // A parked copy may have been destroyed meanwhile; its handle then tests false and is dropped.
    if (!copy) continue;
    copy->Get<PoolIdentify>()->parked = false;
    copy->SetParent(parent, Keep::Local);
    bringOut(*copy);
    return copy;
  }
  return source.Instantiate(parent, [&](Node& copy) {
    // Numbers new copies only: the first of "Bullet" becomes "Bullet_00", the next "Bullet_01". A
    // reused copy keeps its name.
    copy.SetName(fmt::format("{}_{:02}", copy.Name(), nextId++));
    copy.Add<PoolIdentify>()->pool = this;
    bringOut(copy);
  });
}

void Pool::Despawn(Node& copy) {
  // A second despawn of a parked copy adds nothing; listed twice, one node would go to two spawns.
  if (!std::exchange(copy.Get<PoolIdentify>()->parked, true)) inactive.emplace_back(copy);
}

QM_COMPONENT(SmartPool);

void SmartPool::Init(const Template& source, int capacity) {
  // An existing pool is left as it is and the new capacity is ignored.
  if (source) pools.try_emplace(source, source, capacity);
}

void SmartPool::Preload(const Template& source, int count) {
  Init(source, count);
  // All copies are taken out before any is parked, or each turn would reuse the same one. Copies
  // already parked count: asking for 5 with 2 parked makes 3. An unset template gives an empty
  // list, so Spawn does not throw.
  std::vector<Ref<Node>> copies(source ? count : 0);
  for (Ref<Node>& copy : copies) copy = Spawn(source, Vec3(0));
  for (const Ref<Node>& copy : copies) Despawn(copy);
}

void SmartPool::PreloadResource(std::string_view folder, int count) {
  for (const Template& source : Template::AllIn(folder)) Preload(source, count);
}

Ref<Node> SmartPool::Spawn(const Template& source, Vec3 position, float rotation, const NodeRef& parent) {
  return Take(source, parent, [&](Node& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

Ref<Node> SmartPool::Spawn(const Template& source, const NodeRef& parent) {
  return Take(source, parent, [](Node& copy) { copy.SetPosition(Vec3(0)); });
}

Ref<Node> SmartPool::SpawnUI(const Template& source, const NodeRef& parent) {
  return Take(source, parent, [](Node& copy) { copy.SetAnchoredPosition(Vec2(0)); });
}

Ref<Node> SmartPool::Take(const Template& source, const NodeRef& parent, const std::function<void(Node&)>& place) {
  if (!source) throw std::logic_error("a spawn of a template that is not set");
  Init(source);
  return pools.at(source).Spawn(parent ? *parent : GetNode().Root(), place);
}

void SmartPool::SpawnObjectAfterSeconds(const Template& source, Vec3 position, float rotation, float delay) {
  StartRoutine(DelaySpawn(source, position, rotation, delay));
}

Routine SmartPool::DelaySpawn(Template source, Vec3 position, float rotation, float delay) {
  co_await Seconds(delay);
  Spawn(source, position, rotation);
}

void SmartPool::Despawn(const NodeRef& copy) {
  if (!copy) return;
  Node& node = *copy;  // A callback may reset the handle that was passed in.
  node.SetActive(false);
  const Ref<PoolIdentify> identity = node.Get<PoolIdentify>();
  if (!identity || !identity->pool) return;
  node.EndSpawn();
  node.SetParent(Container(), Keep::Local);
  identity->pool->Despawn(node);
}

void SmartPool::Despawn(const NodeRef& copy, float delay) {
  if (copy) StartRoutine(DelayDespawn(copy, delay));
}

Routine SmartPool::DelayDespawn(Ref<Node> copy, float delay) {
  // The caller has checked that the copy is set. One that is already parked needs no timer.
  const Ref<PoolIdentify> identity = copy->Get<PoolIdentify>();
  if (identity && identity->parked) co_return;
  const int spawnCount = copy->SpawnCount();
  co_await Seconds(delay);
  // The copy may have been destroyed during the wait, or parked and spawned again; a changed count
  // protects the new use from the old timer.
  if (copy && copy->SpawnCount() == spawnCount) Despawn(copy);
}

}  // namespace Vantrel::Tools
