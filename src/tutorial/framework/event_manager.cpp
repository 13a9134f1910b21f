/*
 * Arms the tutorial triggers in a fixed order: wait for the progress, take every trigger off the
 * bus, mark the completed ones, subscribe the rest. Unsubscribing first keeps a repeated
 * initiation from leaving a trigger subscribed twice.
 */
#include "tutorial/framework/event_manager.h"

#include "data/data_controller.h"
#include "engine/scene/component_registry.h"
#include "tutorial/framework/game_event.h"

namespace qm {

QM_COMPONENT(EventManager);

void EventManager::Describe(Schema<EventManager>& schema) {
  schema.Field("registerEvents", &EventManager::registerEvents);
}

void EventManager::ResetGameEvent() {
  for (const Ref<GameEvent>& event : registerEvents) {
    event->Reset();
    event->Register();
  }
}

void EventManager::RegisterGameEvent() const {
  for (const Ref<GameEvent>& event : registerEvents) {
    if (!event->IsCompleted()) event->Register();
  }
}

void EventManager::UnRegisterGameEvent() const {
  for (const Ref<GameEvent>& event : registerEvents) event->UnRegister();
}

void EventManager::LoadFromJson() const {
  for (const Ref<GameEvent>& event : registerEvents) event->LoadFromJson();
}

Task<> EventManager::Initiate() {
  co_await Data().GetTutorialDataTask();
  // The first initiation after a login starts from that account's progress alone.
  const bool freshLogin = !std::exchange(hasInit, true);
  UnRegisterGameEvent();
  // LoadFromJson only ever sets the mark, so one from the last account would survive without this.
  // Later initiations skip it and keep triggers that completed without being saved.
  if (freshLogin) {
    for (const Ref<GameEvent>& event : registerEvents) event->Reset();
  }
  LoadFromJson();
  RegisterGameEvent();
}

}  // namespace qm
