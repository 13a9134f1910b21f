#pragma once

#include "battle/enemies/enemy_controller.h"
#include "battle/game_play_controller.h"
#include "battle/plants/plant_controller.h"
#include "core/smart_pool.h"
#include "engine/contacts/collider.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace qm {

/// An enemy that stands still and notes the hits it takes. Its defence takes 10 off each.
class Scarecrow final : public EnemyController {
 public:
  struct Hit {
    int damage;
    HitFlags flags;
  };

  void TakeDamage(int damage, HitFlags flags, const DamageCallback& callback, const DamageCallback& tracking) override {
    hits.push_back({damage, flags});
    if (callback) callback(damage - 10);
    if (tracking) tracking(damage - 10);
  }

  std::vector<Hit> hits;

 private:
  void OnEnable() override {}
  void OnDisable() override {}
};

/// A field without a running battle, on which a test stands real plants.
class PlantTest : public EngineTest {
 protected:
  static std::shared_ptr<PlantData> Record(float percentHp = 100) {
    auto record = std::make_shared<PlantData>();
    record->stats.maxiumHP = 1000;
    record->stats.SetPercentHp(percentHp);
    record->stats.atkDamage = 100;
    record->stats.atkSpeed = 1;
    record->stats.mana = 80;
    return record;
  }

  /// A plant that has been set up and is still hidden.
  Ref<PlantController> Place(std::shared_ptr<PlantData> record = Record(), const std::string& skin = "101_1") {
    const auto plant = Template("battle/plants/skins/" + skin).Instantiate<PlantController>(scene);
    plant->SetupData(std::move(record), 0, true);
    return plant;
  }

  /// One that has arrived and acts.
  Ref<PlantController> Grow(std::shared_ptr<PlantData> record = Record(), const std::string& skin = "101_1") {
    const auto plant = Place(std::move(record), skin);
    Run(1.6);
    return plant;
  }

  Ref<Scarecrow> PlaceEnemy(Vec2 position) {
    Node& node = Build(R"(<Node tag="enemy"><Collider size="1 2" offset="0 1"/><Node name="chest" y="1"/></Node>)");
    node.SetPosition(position);
    const Ref<Scarecrow> enemy = node.Add<Scarecrow>();
    enemy->SetBulletPos(node.FindChild("chest"));
    enemy->GetEnemyData().isLive = true;
    battle->AddEnemyToInSightList(enemy);
    return enemy;
  }

  /// A hit that is not dodged and has no random term.
  void Hit(const Ref<PlantController>& plant, int damage) {
    dice.ints = {99, 0, 0};
    plant->TakeDamage(damage);
    dice.ints.clear();
  }

  static float Health(const Ref<PlantController>& plant) { return plant->GetPlantData()->stats.CurrentHP(); }
  static bool Shows(const NodeRef& root, std::string_view path) { return root->FindChild(path)->IsActive(); }
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindAll<Text>()) texts.push_back(text->GetText());
    return texts;
  }

  Ref<SmartPool> pool = Make<SmartPool>();
  Ref<GamePlayController> battle =
      Build(R"(<Node><GamePlayController enabled="false"/></Node>)").Get<GamePlayController>();
};

}  // namespace qm
