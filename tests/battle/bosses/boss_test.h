#pragma once

#include "battle/bosses/boss_controller.h"
#include "tests/support/battle_test.h"

namespace qm {

/// One boss against four plants that hold their fire and can take anything. Only its skills do damage worth counting.
class BossTest : public BattleTest {
 protected:
  static constexpr int kPoseidombieLevel = 10, kKingClownLevel = 30, kProjectMLevel = 50;
  static constexpr float kBossHealth = 1000;
  static constexpr int kControlDamage = 1000, kSkillDamage = 10'000;
  static constexpr BossSkillData kSkills{.skillCC = {.stunTime = 1, .stunDmg = kControlDamage},
                                         .skillDmg = {.aoeDmg = kSkillDamage}};
  /// In range of the plants.
  static constexpr Vec3 kBossPlace{4.5f, -1.8f, -0.2f};

  /// Enters that level of the first chapter. The boss has no minions.
  void Meet(int level);
  /// Puts that mini-boss onto the field.
  void MeetMiniBoss(std::string_view id);
  void PreparePlants();

  /// One hit that leaves the boss at that percentage of its health.
  void HitTo(float percent);
  /// A hit that does no damage.
  void Poke() { boss->TakeDamage(0, {.ignoreDef = true}, {}, {}); }
  EnemyStats& Stats() { return boss->GetEnemyData().stats; }
  /// The cast animation of the armed skill; empty while none is armed.
  std::string Armed();
  /// Plays until the skill in use is over, and gives the animations that it took.
  std::vector<std::string> FinishCast();
  /// Announces the armed skill, and does the same.
  std::vector<std::string> Cast();
  /// Casts what is armed, and gives the seconds from now until a draw arms something.
  double SecondsToDraw();
  std::string_view Animation();

  /// What each plant has lost since the last call, by plot from the left, to the nearest thousand.
  std::vector<int> Losses();
  static bool IsStunned(const Ref<PlantController>& plant);
  /// How many copies of the template with that file name are out of the pool.
  static int OnField(std::string_view name);

  Ref<BossController> boss;
  /// By plot, from the left.
  std::vector<Ref<PlantController>> plants;

 private:
  void PrepareBoss();
};

}  // namespace qm
