/*
 * Holds one side's plants in a single vector and answers queries by filtering or ordering it. The
 * live-only queries share one test that also turns away null entries, whereas the health and
 * sorting queries read through every entry, so those need a list without nulls.
 */
#include "battle/roster/plants_list.h"

#include "battle/plants/plant_controller.h"
#include "engine/serial/schema.h"

namespace qm {
namespace {

bool IsAlive(const Ref<PlantController>& plant) { return plant && plant->IsLive(); }

Ref<PlantController> FirstAlive(const auto& plants) {
  const auto found = std::ranges::find_if(plants, IsAlive);
  return found == plants.end() ? nullptr : *found;
}

}  // namespace

void PlantsList::Describe(Schema<PlantsList>& schema) { schema.Field("list", &PlantsList::list); }

Ref<PlantController> PlantsList::GetPlantInList(int i) const { return i < std::ssize(list) ? list[i] : nullptr; }

std::vector<Ref<PlantController>> PlantsList::GetAlivePlants() const {
  std::vector<Ref<PlantController>> alive;
  std::ranges::copy_if(list, std::back_inserter(alive), IsAlive);
  return alive;
}

int PlantsList::GetExistPlantNumber() const { return static_cast<int>(std::ranges::count_if(list, IsAlive)); }

int PlantsList::GetDmgOfAllLivePlant() const {
  int sum = 0;
  for (const Ref<PlantController>& plant : GetAlivePlants()) sum += plant->GetDamage();
  return sum;
}

Ref<PlantController> PlantsList::GetLeastHealPlant() const {
  const auto health = [](const Ref<PlantController>& plant) { return plant->GetPlantData()->stats.PercentHp(); };
  // The minimum of an empty range is undefined, so that case has to be settled first.
  return list.empty() ? nullptr : std::ranges::min(list, {}, health);
}

Ref<PlantController> PlantsList::GetNearestPlant(Vec3 pos, bool isUpperEnemy) {
  SortFor(pos, isUpperEnemy);
  return FirstAlive(list);
}

Ref<PlantController> PlantsList::GetFurthestPlant(Vec3 pos, bool isUpperEnemy) {
  SortFor(pos, isUpperEnemy);
  return FirstAlive(std::views::reverse(list));
}

void PlantsList::SortFor(Vec3 pos, bool isUpperEnemy) {
  std::ranges::stable_sort(list, {}, [&](const Ref<PlantController>& plant) {
    // The height difference leads the key. Seen from y 0, plants at y 2 and y -1 get -2 and 1 for
    // an upper enemy, so the one at 2 comes first; for a lower enemy they get 2 and -1, and the
    // order flips.
    const Vec3 offset = plant->Position() - pos;
    return std::pair(isUpperEnemy ? -offset.y : offset.y, glm::length(offset));
  });
}

}  // namespace qm
