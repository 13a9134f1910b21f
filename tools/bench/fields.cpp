#include "tools/bench/fields.h"

#include <algorithm>

#include "arena/match/pvp_enemy_factory.h"
#include "arena/match/pvp_game_play_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/waves/enemies_factory.h"
#include "core/scene_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "data/pvp_level_data_controller.h"
#include "farm/farming_manager.h"
#include "farm/slots/farming_slot_controller.h"
#include "farm/zombies/farm_enemy_controller.h"
#include "tools/driver/battle.h"
#include "tools/driver/player.h"
#include "tools/driver/script.h"

namespace qm::bench {
namespace {

using driver::PlayLine;
using driver::Session;

/// Long enough that no wave, clock or quiet field ends while it is measured.
constexpr int kForever = 3600;
/// Enemies stand in columns between the plants and the spawn box, where every plant can reach them.
constexpr float kFirstColumn = 0, kColumnWidth = 0.75f;
constexpr int kColumns = 12;
constexpr int kLaneCount = 5;
/// The lane battle's lanes.
constexpr float kLanes[] = {-0.6f, -1.2f, -1.8f, -2.4f, -3.0f};
constexpr const char* kEnemyKinds[] = {"1001", "1002", "1003", "1004", "1005", "1006"};
constexpr int kFarmSlots = 6;
constexpr double kAnswerSeconds = 30;

float Column(int index) { return kFirstColumn + kColumnWidth * static_cast<float>(index / kLaneCount % kColumns); }

/// They stand still, do no harm and do not die, but walk, are shot and shoot.
void MakeHarmless(EnemyController& enemy) {
  EnemyStats& stats = enemy.GetEnemyData().stats;
  stats.currentHP = stats.maximumHP = 1e9f;
  stats.atkDmg = 0;
  stats.moveSpeed = 0;
}

void Await(Session& session, const Task<>& task) {
  if (!session.WaitUntil([&] { return task.Done(); }, kAnswerSeconds)) {
    throw driver::StepFailure("the server did not answer");
  }
}

// The lane battle
// -----------------------------------------------------------------------------------------------------------

void TopUpLane(int count) {
  int live = static_cast<int>(std::ranges::count_if(FindAll<EnemyController>(), &EnemyController::IsLive));
  for (; live < count; ++live) {
    const Vec3 place(Column(live), kLanes[live % kLaneCount], 0);
    Ref<EnemyController> enemy = EnemiesFactory::Instance()->SpawnEnemy(kEnemyKinds[live % 6], place);
    enemy->InitData();
    MakeHarmless(*enemy);
    GamePlayController::Instance()->AddEnemyToEnemiesList(enemy);
  }
}

// The arena
// -----------------------------------------------------------------------------------------------------------

/// Keeps that many enemies on each side. An enemy comes into its plants' sight by walking out of its side's spawn box,
/// so it is born there, in the lane that its factory draws, and moved in front of the plants a frame later, once the
/// box has noticed it.
class ArenaCrowd {
 public:
  explicit ArenaCrowd(int perSide) : perSide(perSide) {}

  void Keep() {
    for (const auto& [enemy, x] : unplaced) {
      if (enemy) enemy->GetNode().SetPosition(Vec3(x, enemy->Position().y, enemy->Position().z));
    }
    unplaced.clear();
    const std::shared_ptr<PvpLevelData> level = PvpLevels().GetLevelData();
    for (const int side : {1, 2}) {
      PvpEnemyFactory& factory = *PvpGamePlayController::Instance()->GetPlayer(side)->EnemyFactory();
      const std::vector<Ref<EnemyController>> enemies = factory.GetEnemyList();
      int live = static_cast<int>(std::ranges::count_if(enemies, &EnemyController::IsLive));
      for (; live < perSide; ++live) {
        const int kind = level->monster[static_cast<size_t>(live) % level->monster.size()].monsterId;
        const Ref<EnemyController> enemy = factory.SpawnEnemy(kind, /*setOverrideMaterial=*/false);
        if (!enemy) throw driver::StepFailure("the arena has no enemy {}", kind);
        MakeHarmless(*enemy);
        // Side 2 is side 1 mirrored.
        unplaced.emplace_back(enemy, side == 1 ? Column(live) : -Column(live));
      }
    }
  }

 private:
  int perSide;
  std::vector<std::pair<Ref<EnemyController>, float>> unplaced;
};

// The farm
// -----------------------------------------------------------------------------------------------------------

int LiveZombies() {
  return static_cast<int>(
      std::ranges::count_if(FindAll<FarmEnemyController>(), std::not_fn(&FarmEnemyController::HasEnded)));
}

/// Opens every slot that is still shut, in order, and plants the lowest stars on every empty one: they cost the least
/// water.
void FillFarm(Session& session) {
  for (const Ref<FarmingSlotController>& slot : Farm().farmingSlots) {
    const std::string status = slot->SlotData() ? slot->SlotData()->status : "";
    if (status == "locked" || status == "unlock") Await(session, slot->OnUnlockSlot());
  }
  RecordList<PlantData> plants = Database().GetPlantArrayCanFarm();
  std::ranges::stable_sort(plants, {}, &PlantData::star);
  auto next = plants.begin();
  for (const Ref<FarmingSlotController>& slot : Farm().farmingSlots) {
    if (slot->SlotData() && slot->SlotData()->status == "active" && next != plants.end()) {
      Await(session, slot->OnPlanting(*next++));
    }
  }
}

/// Lets time run on to the moment when the last slot's zombie is due, and has the farm look again at once.
void CallZombies(Session& session) {
  int dueIn = 0;
  for (const Ref<FarmingSlotController>& slot : Farm().farmingSlots) {
    if (slot->SlotData() && slot->SlotData()->HasZombie()) {
      dueIn = std::max(dueIn, slot->SlotData()->GetAppearZombieTime(ServerNow()));
    }
  }
  session.Skip(dueIn + 1);
  Await(session, Farm().GetData());
}

}  // namespace

Field BattleField(int enemies) {
  return {"battle",
          [enemies](Session& session) {
            PlayLine(session, "profile new");
            driver::StartLevel(session, 1, 1);
            for (std::vector<int>* times :
                 {&Levels().startPveData->levelInfo->waveTime, &Levels().startPveData->levelInfo->monsterTime}) {
              std::ranges::fill(*times, kForever);
            }
            driver::EnterBattle(session);
            session.Wait(1.5);
            TopUpLane(enemies);
            session.Wait(1);
          },
          [enemies] { TopUpLane(enemies); }};
}

Field ArenaField(int enemiesPerSide) {
  const auto crowd = std::make_shared<ArenaCrowd>(enemiesPerSide);
  return {"arena match",
          [crowd](Session& session) {
            PlayLine(session, "profile veteran");
            driver::FindArenaMatch(session, "pvp_free");
            PvpLevelData& level = *PvpLevels().GetLevelData();
            level.time = kForever;
            level.wavetime = {kForever};
            driver::EnterMatch(session);
            session.Wait(1.5);
            crowd->Keep();
            session.Frame();
            crowd->Keep();
            session.Wait(1);
          },
          [crowd] { crowd->Keep(); }};
}

Field FarmField() {
  return {"farm",
          [](Session& session) {
            PlayLine(session, "profile veteran");
            PlayLine(session, "wait-scene Menu");
            Loader().LoadScene("Farming");
            PlayLine(session, "wait-scene Farming");
            PlayLine(session, "wait 2");
            FillFarm(session);
            CallZombies(session);
            if (!session.WaitUntil([] { return LiveZombies() == kFarmSlots; }, 5)) {
              throw driver::StepFailure("{} zombies came, not {}", LiveZombies(), kFarmSlots);
            }
            // They walk up to their slots and start fighting.
            session.Wait(3);
          },
          [] {}};
}

}  // namespace qm::bench
