#pragma once

#include "battle/hud/battle_hub_controller.h"
#include "battle/skills/skill_button_controller.h"
#include "data/game_client_database.h"
#include "engine/draw/camera.h"
#include "engine/ui/input.h"
#include "tests/support/battle_test.h"

namespace qm {

/// An empty field with the real hud. The first plant, the caster, hits for 100 and has 100 mana that does not come
/// back.
class SkillTest : public BattleTest {
 protected:
  static constexpr float kEnemyHealth = 10'000;
  /// The most that chance adds to a hit, or takes from it.
  static constexpr float kSpread = 5;

  /// Gives the caster that skill, at 30 mana and 3 s. Its other numbers can be set through `numbers` at any time.
  void EnterWith(std::string skillId) {
    Start(1, 1).levelInfo->waveTime.front() = 3600;
    record = Database().GetPlantData(Levels().GetHerosArrayInStrategic().front());
    record->skill = {.skillId = std::move(skillId), .active = numbers};
    record->stats.atkDamage = 100;
    record->stats.mana = 100;
    record->stats.manaRegen = 0;
    Enter();
    Play("wait 2");
  }

  static SkillButtonController& SkillButton() { return *FindFirst<SkillButtonController>(); }
  static PlantController& Caster() { return *SkillButton().GetPlant(); }
  float Mana() const { return record->CurrentMana(); }

  /// An enemy without defence that stands still.
  static Ref<EnemyController> Target(Vec2 position) {
    Ref<EnemyController> enemy = Place("1001", Vec3(position, 0));
    auto& stats = enemy->GetEnemyData().stats;
    stats.currentHP = stats.maximumHP = kEnemyHealth;
    stats.defense = stats.moveSpeed = 0;
    return enemy;
  }
  static float Lost(const Ref<EnemyController>& enemy) { return kEnemyHealth - enemy->GetEnemyData().stats.currentHP; }

  void TapSkill() { Play("tap #skill:1\nwait 0.1"); }
  /// Presses at the first point of the world, moves through the others and lets go.
  void DragThrough(const std::vector<Vec2>& points, int pointer = kMousePointer) {
    const auto feed = [&](PointerInput::Kind kind, Vec2 point) {
      Input::Feed(PointerInput{kind, Camera::WorldToScreen(point), pointer});
      Play("wait 0.05");
    };
    feed(PointerInput::Kind::Press, points.front());
    for (const Vec2 point : points) feed(PointerInput::Kind::Move, point);
    feed(PointerInput::Kind::Release, points.back());
  }
  /// Aims and fires, and waits until the last bolt has landed.
  void CastAt(Vec2 point) {
    TapSkill();
    DragThrough({{0, -1}, point});
    Play("wait 1.8");
  }

  std::shared_ptr<BaseActiveSkillData> numbers = std::make_shared<BaseActiveSkillData>();
  std::shared_ptr<PlantData> record;
};

}  // namespace qm
