// The triggers of the guided tutorials. They differ in their condition, in what they hand to their overlay and in what
// they log; the protocol that they share is that of GameEvent.
#include "battle/hud/battle_hub_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "menu/levels/level_details_panel_controller.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/framework/game_event.h"

namespace qm {
namespace {

constexpr int kFirstBattleTutorial = 109;
constexpr int kNewPlantTutorial = 100;
constexpr int kLineupDelayMs = 300;
/// The first lineup takes this many of the player's plants.
constexpr size_t kFirstLineupPlants = 3;

/// Hands the level and its button's position to an overlay that shows a level.
class LevelMapTutorial : public LevelGameEvent {
 protected:
  void Fire(const Message& message) override {
    const Vec3* position = message.Find<Vec3>(2);
    Start();
    OpenOverlay([&](Node& node) {
      if (const auto panel = node.GetInChildren<LevelOverlay>())
        panel->InitData(chapter, level, position ? *position : Vec3{});
    });
    Finish();
  }
};

class StartLevelTutorial final : public LevelMapTutorial {
 public:
  static void Describe(Schema<StartLevelTutorial>& schema) { schema.Base<LevelGameEvent>(); }

 private:
  std::string_view StepName() const override { return "tut_3_start_level2"; }
};

class FocusLevelTutorial final : public LevelMapTutorial {
 public:
  static void Describe(Schema<FocusLevelTutorial>& schema) { schema.Base<LevelGameEvent>(); }
};

/// Leads from a level's details to the lineup editor; the first one also fills the first lineup.
class HeroEquipmentTutorialController final : public LevelGameEvent {
 public:
  static void Describe(Schema<HeroEquipmentTutorialController>& schema) { schema.Base<LevelGameEvent>(); }

 private:
  bool Holds(const Message& message) const override {
    Log::Debug("Hero equipment tutorial {}", Id());
    return LevelGameEvent::Holds(message);
  }
  void Fire(const Message& /*message*/) override { Open(); }

  Task<> Open() {
    Start();
    if (Id() == kFirstBattleTutorial) FillFirstLineup();
    co_await Delay(kLineupDelayMs);
    // Its steps all begin in the details: closed meanwhile, they wait for the next time that the level opens.
    const auto details = FindFirst<LevelDetailsPanelController>();
    if (!details || !details->IsOpen()) {
      Reset();
      Tutorials().EndTutorial();
      co_return;
    }
    OpenOverlay();
    Finish();
  }

  /// Only the client's copy: the lineup reaches the server with the battle.
  static void FillFirstLineup() {
    const auto& plants = *Database().heros;
    std::vector<std::string>& slots = Levels().strategicData->heros;
    for (size_t i = 0; i < std::min({plants.size(), kFirstLineupPlants, slots.size()}); ++i) {
      if (plants[i] && !plants[i]->id.empty()) slots[i] = plants[i]->id;
    }
  }

  std::string_view StepName() const override {
    if (Id() == kNewPlantTutorial) return "tut_6_equip_new_hero";
    if (Id() == kFirstBattleTutorial) return "tut_2_start_game";
    return {};
  }
};

class HpEquipmentTutorial final : public LevelGameEvent {
 public:
  static void Describe(Schema<HpEquipmentTutorial>& schema) { schema.Base<LevelGameEvent>(); }

 private:
  std::string_view StepName() const override { return "tut_8_equip_hp"; }
};

/// Its overlay logs its own steps.
class LevelUpTutorial final : public LevelGameEvent {
 public:
  static void Describe(Schema<LevelUpTutorial>& schema) { schema.Base<LevelGameEvent>(); }
};

/// The overlay of a battle is drawn over the battle's hud, on its canvas.
Ref<Node> BesideBattleHud() {
  const auto hud = FindFirst<BattleHubController>();
  return hud ? Ref<Node>(hud->GetNode()) : nullptr;
}

class SkillIntroTurorial final : public LevelGameEvent {
 public:
  static void Describe(Schema<SkillIntroTurorial>& schema) { schema.Base<LevelGameEvent>(); }

 private:
  Ref<Node> OverlayParent() const override { return BesideBattleHud(); }
  std::string_view StepName() const override { return "tut_4_use_skill"; }
};

class HeroSwapperTutorial final : public GameEvent {
 public:
  static void Describe(Schema<HeroSwapperTutorial>& schema) { schema.Base<GameEvent>(); }

 private:
  bool Holds(const Message& /*message*/) const override { return true; }
  Ref<Node> OverlayParent() const override { return BesideBattleHud(); }
  std::string_view StepName() const override { return "tut_7_unlock_swap"; }
};

/// Opens on the three or more plants of a level's reward, and hands their ids to the overlay.
class FusionTutorial final : public GameEvent {
 public:
  static void Describe(Schema<FusionTutorial>& schema) { schema.Base<GameEvent>(); }

 private:
  bool Holds(const Message& /*message*/) const override { return true; }
  void Fire(const Message& message) override {
    const auto* plantIds = message.Find<std::vector<std::string>>(0);
    Start();
    OpenOverlay([&](Node& node) {
      if (const auto panel = node.GetInChildren<ReceivedPlantsOverlay>())
        panel->InitData(plantIds ? *plantIds : std::vector<std::string>{});
    });
    Finish();
  }
  std::string_view StepName() const override { return "tut_10_fusion"; }
};

/// Waits for a moment when no other overlay runs.
class RegenPlantTutorial final : public GameEvent {
 public:
  static void Describe(Schema<RegenPlantTutorial>& schema) { schema.Base<GameEvent>(); }

 private:
  bool Holds(const Message& /*message*/) const override { return !Tutorials().HasTutRunning(); }
};

class RevialTutorial final : public GameEvent {
 public:
  static void Describe(Schema<RevialTutorial>& schema) { schema.Base<GameEvent>(); }

 private:
  bool Holds(const Message& /*message*/) const override { return true; }
  std::string_view StepName() const override { return "tut_9_revival_hero"; }
};

/// Comes back at every initiation until the server itself counts the orb tutorial as done.
class EquipOrbTutorial final : public GameEvent {
 public:
  static void Describe(Schema<EquipOrbTutorial>& schema) { schema.Base<GameEvent>(); }

 private:
  bool Holds(const Message& /*message*/) const override { return true; }
  bool CompletesWhenFired() const override { return false; }
  bool SavesWhenFired() const override { return false; }
};

/// Opens for any level from its own on, while the farm is open and the server has not counted it as done.
class IntroTutorial final : public LevelGameEvent {
 public:
  static void Describe(Schema<IntroTutorial>& schema) { schema.Base<LevelGameEvent>(); }

 private:
  bool Holds(const Message& message) const override {
    const int* dataChapter = message.Find<int>(0);
    const int* dataLevel = message.Find<int>(1);
    if (!dataChapter || !dataLevel) return false;
    Log::Debug("Handle Message_{}_{}_{}", EnumName(message.type), *dataChapter, *dataLevel);
    const bool reached = *dataChapter > chapter || (*dataChapter == chapter && *dataLevel >= level);
    return reached && !Data().HasCompleteTutorial(Id()) && !Config().isFarmMaintenance;
  }
  bool SavesWhenFired() const override { return false; }
};

}  // namespace

QM_COMPONENT(StartLevelTutorial);
QM_COMPONENT(FocusLevelTutorial);
QM_COMPONENT(HeroEquipmentTutorialController);
QM_COMPONENT(HpEquipmentTutorial);
QM_COMPONENT(LevelUpTutorial);
QM_COMPONENT(SkillIntroTurorial);
QM_COMPONENT(HeroSwapperTutorial);
QM_COMPONENT(FusionTutorial);
QM_COMPONENT(RegenPlantTutorial);
QM_COMPONENT(RevialTutorial);
QM_COMPONENT(EquipOrbTutorial);
QM_COMPONENT(IntroTutorial);

}  // namespace qm
