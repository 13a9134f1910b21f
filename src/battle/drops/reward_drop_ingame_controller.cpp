/*
 * Works out what a special monster drops, and carries the drop to the reward box. The level names
 * the reward and the monster's record decides whether, and in which grade, it appears. The box's
 * count goes up on arrival, not when the drop is spawned.
 */
#include "battle/drops/reward_drop_ingame_controller.h"

#include "battle/drops/special_monster_reward_box.h"
#include "core/smart_pool.h"
#include "data/records/battle/enemy_data.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr std::string_view kCrystal = "Crystal";
constexpr std::string_view kCrystalRewards[] = {"greenCrystal", "redCrystal", "blueCrystal", kCrystal, "yellowCrystal"};

constexpr float kRestSeconds = 1;
constexpr float kFlightSpeed = 20;
/// Depth counts in it, and the box lies almost that deep.
constexpr float kArrivalDistance = 5.5f;

}  // namespace

std::string SpecialMonsterDrop(std::string_view reward, const EnemyData& monster) {
  if (std::ranges::count(kCrystalRewards, reward) == 0) {
    return monster.HasContainRewardType(reward) ? std::string(reward) : "";
  }
  const std::string grade = monster.GetBringCrystal();
  // Cuts the ending off, so "greenCrystal" leaves "green", to which the monster's grade is joined.
  // Plain "Crystal" leaves no colour, and the result is the grade alone.
  const std::string_view colour = reward.substr(0, reward.size() - kCrystal.size());
  return grade.empty() ? "" : std::string(colour) + grade;
}

QM_COMPONENT(RewardDropIngameController);

void RewardDropIngameController::Describe(Schema<RewardDropIngameController>& schema) {
  schema.Field("itemIconShape", &RewardDropIngameController::itemIconShape);
}

Picture RewardDropIngameController::GetItemTexture(std::string_view type) {
  return RewardIcon(type == kCrystal ? "crystal" : type == "Shard" ? "shard" : type);
}

void RewardDropIngameController::InitData(std::string_view type) {
  if (type != "gold") itemIconShape->SetPicture(GetItemTexture(type));
  StartRoutine(FlyToBox());
}

Routine RewardDropIngameController::FlyToBox() {
  co_await Seconds(kRestSeconds);
  const Ref<SpecialMonsterRewardBox> box = FindFirst<SpecialMonsterRewardBox>();
  // The drop moves at depth 0 but the distance includes the box's depth. With a box 5 deep, it
  // arrives about 2.3 units away in the plane; a box deeper than 5.5 would never be reached.
  while (box && glm::distance(Position(), box->Position()) > kArrivalDistance) {
    const Vec2 next = MoveTowards(Vec2(Position()), Vec2(box->Position()), kFlightSpeed * Time::Delta());
    GetNode().SetPosition(Vec3(next, 0));
    co_await NextFrame();
  }
  if (box) box->AddReward(1);
  Pools().Despawn(this);
}

}  // namespace qm
