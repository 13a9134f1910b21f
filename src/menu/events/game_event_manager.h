#pragma once

#include "core/singleton.h"
#include "engine/scene/template.h"

namespace qm {

class BossDropEventIconController;
class SpecialMonsterEventIconController;

/// Shows an icon for each timed event, the bosses' first. The icons are made when it first appears, and are bound anew
/// at each later time; one whose event has left the list is hidden.
class SpecialMonsterAndBossdropEvent : public Component {
 public:
  static void Describe(Schema<SpecialMonsterAndBossdropEvent>& schema);

 private:
  void OnEnable() override;

  Template spmEventIconTemplate, bossDropEventIconTemplate;
  Ref<Node> content;

  std::vector<Ref<SpecialMonsterEventIconController>> spmIconList;
  std::vector<Ref<BossDropEventIconController>> bossDropIconList;
  bool hasInitIcon = false;
};

/// The way to the event icons of the loaded scene.
class GameEventManager : public Singleton<GameEventManager> {
 public:
  static void Describe(Schema<GameEventManager>& schema);

  const Ref<SpecialMonsterAndBossdropEvent>& SpecialMonsterEvent() const { return specialMonsterEvent; }

 private:
  Ref<SpecialMonsterAndBossdropEvent> specialMonsterEvent;
};

}  // namespace qm
