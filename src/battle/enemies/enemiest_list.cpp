/*
 * Holds the enemies that plants and skills choose from. The nearest queries share `NearestWhere`,
 * which sorts by distance and takes the first live entry that passes the caller's test. That sort
 * also changes the order in which `GetNearEnemies` answers and `GetCentroid` joins its corners.
 * Entries of enemies that have gone stay until they are removed.
 */
#include "battle/enemies/enemiest_list.h"

#include <limits>

#include "battle/enemies/enemy_controller.h"
#include "battle/plants/plant_controller.h"

namespace qm {
namespace {

using Entry = SpawnRef<EnemyController>;

bool IsAlive(const Entry& entry) { return entry && entry->IsLive(); }

// An entry whose spawn has gone counts as infinitely far, which sorts it behind the others.
float DistanceTo(const Entry& entry, Vec3 position) {
  return entry ? glm::distance(entry->Position(), position) : std::numeric_limits<float>::infinity();
}

}  // namespace

void EnemiestList::AddEnemy(const Ref<EnemyController>& enemy) { list.emplace_back(enemy); }

void EnemiestList::CheckAndAdd(const Ref<EnemyController>& enemy) {
  if (std::ranges::find(list, enemy, &Entry::Lock) == list.end()) AddEnemy(enemy);
}

void EnemiestList::RemoveEnemy(const Ref<EnemyController>& enemy) {
  std::erase_if(list, [&](const Entry& entry) { return entry.Lock() == enemy; });
}

Ref<EnemyController> EnemiestList::GetNearestEnemy(Vec3 position) {
  return NearestWhere(position, [](const EnemyController&) { return true; });
}

Ref<EnemyController> EnemiestList::GetNearestEnemy(const PlantController& plant) {
  return NearestWhere(plant.Position(),
                      [&](const EnemyController& enemy) { return enemy.GetPlayerID() == plant.GetPlayerID(); });
}

Ref<EnemyController> EnemiestList::GetNearestEnemyInRange(Vec3 pos, float range) {
  return NearestWhere(pos, [&](const EnemyController& enemy) { return glm::distance(enemy.Position(), pos) <= range; });
}

// The list is left sorted by distance, ties in their former order, as a stable sort would leave it; each distance is
// worked out once, for a plant asks this of the whole list at every shot.
Ref<EnemyController> EnemiestList::NearestWhere(Vec3 position,
                                                const std::function<bool(const EnemyController&)>& accepts) {
  thread_local std::vector<std::pair<float, size_t>> order;
  order.clear();
  for (size_t place = 0; place < list.size(); ++place) order.emplace_back(DistanceTo(list[place], position), place);
  // Pairs compare by distance and then by place, so equal distances keep their order without a
  // stable sort. A list already in order is not touched.
  if (!std::ranges::is_sorted(order)) {
    std::ranges::sort(order);
    thread_local std::vector<Entry> sorted;
    sorted.clear();
    for (const auto& [distance, place] : order) sorted.push_back(std::move(list[place]));
    list.swap(sorted);
  }
  const auto found = std::ranges::find_if(list, [&](const Entry& entry) { return IsAlive(entry) && accepts(*entry); });
  return found == list.end() ? nullptr : found->Lock();
}

std::vector<Ref<EnemyController>> EnemiestList::GetNearEnemies(Vec2 pos, float distance) const {
  std::vector<Ref<EnemyController>> near;
  for (const Entry& entry : list) {
    if (IsAlive(entry) && DistanceTo(entry, Vec3(pos, 0)) <= distance) near.push_back(entry.Lock());
  }
  return near;
}

Vec3 EnemiestList::GetCentroid() const {
  std::vector<Vec2> corners;
  for (const Entry& entry : list) {
    if (entry) corners.emplace_back(entry->Position());
  }
  if (corners.empty()) return Vec3(0);

  // Starting from the last corner closes the polygon.
  Vec2 sum(0), previous = corners.back();
  float doubleArea = 0;
  for (const Vec2 corner : corners) {
    const float cross = previous.x * corner.y - previous.y * corner.x;
    sum += (previous + corner) * cross;
    doubleArea += cross;
    previous = corner;
  }
  // For corners (0,0), (3,0) and (0,3) the only cross product that isn't zero is 9, `sum` is
  // (27,27), and dividing by 3 * 9 gives (1,1). One or two enemies span no area, and the test
  // keeps that from dividing by zero.
  return doubleArea == 0 ? Vec3(0) : Vec3(sum / (3 * doubleArea), 0);
}

}  // namespace qm
