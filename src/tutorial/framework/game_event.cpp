/*
 * Runs a trigger from the bus's message to its completion. Handle filters by completion, topic and
 * condition, then Fire starts the tutorial, opens the overlay and finishes. Subclasses vary the
 * steps through the virtual hooks, and those that override Fire still call Start, OpenOverlay and
 * Finish in that order.
 */
#include "tutorial/framework/game_event.h"

#include "data/data_controller.h"
#include "engine/base/log.h"
#include "engine/serial/schema.h"
#include "menu/shell/mng_menu.h"
#include "tutorial/framework/event_manager.h"

namespace qm {

void GameEvent::Describe(Schema<GameEvent>& schema) {
  schema.Field("id", &GameEvent::id).Field("messageType", &GameEvent::messageType);
  schema.Field("overlay", &GameEvent::overlay);
}

int GameEvent::CompareTo(const GameEvent* other) const {
  if (!other) return 1;
  return id < other->id ? -1 : (id > other->id ? 1 : 0);
}

void GameEvent::Handle(const Message& message) {
  if (isCompleted || message.type != messageType || !Holds(message)) return;
  Fire(message);
}

void GameEvent::LoadFromJson() {
  if (Data().HasCompleteTutorial(id)) isCompleted = true;
}

void GameEvent::Register() { Bus().AddSubcriber(messageType, this); }

void GameEvent::UnRegister() { Bus().RemoveSubcriber(messageType, this); }

void GameEvent::SaveToJson() {
  if (Data().HasCompleteTutorial(id)) return;
  isCompleted = true;
  Data().CompleteTutorial(id);
}

void GameEvent::Fire(const Message& /*message*/) {
  // Start has to precede OpenOverlay, which clears the running flag when there is nowhere to show
  // the overlay. The other way round, the flag would stay set with no overlay to end it.
  Start();
  OpenOverlay();
  Finish();
}

void GameEvent::Start() {
  // Marked before the overlay opens, so Handle turns away a further message that arrives
  // meanwhile.
  if (CompletesWhenFired()) isCompleted = true;
  Tutorials().StartTutorial();
}

void GameEvent::Finish() {
  UnRegister();
  if (SavesWhenFired()) SaveToJson();
  if (const std::string_view step = StepName(); !step.empty()) DataController::LogEventCompleteTutorial(step);
}

Ref<Node> GameEvent::OpenOverlay(const std::function<void(Node&)>& prepare) const {
  const Ref<Node> parent = OverlayParent();
  if (!parent || !overlay) {
    // Nowhere to show it: the tutorial counts as seen, and nothing waits for it to end.
    Tutorials().EndTutorial();
    return nullptr;
  }
  return overlay.Instantiate(parent, prepare);
}

// Without a menu this is null, and OpenOverlay then ends the tutorial at once.
Ref<Node> GameEvent::OverlayParent() const { return MngMenu::Instance ? Ref<Node>(Menu().CameraCanvas()) : nullptr; }

void LevelGameEvent::Describe(Schema<LevelGameEvent>& schema) {
  schema.Base<GameEvent>().Field("chapter", &LevelGameEvent::chapter).Field("level", &LevelGameEvent::level);
}

bool LevelGameEvent::Holds(const Message& message) const {
  const int* dataChapter = message.Find<int>(0);
  const int* dataLevel = message.Find<int>(1);
  return dataChapter && dataLevel && *dataChapter == chapter && *dataLevel == level;
}

}  // namespace qm
