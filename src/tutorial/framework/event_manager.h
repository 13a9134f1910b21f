#pragma once

#include "core/singleton.h"
#include "data/upward_links.h"

namespace qm {

class GameEvent;

/// Owns the triggers of the guided tutorials, arms those still to come once the player's progress is known, and holds
/// the flag that an overlay is running. It lives for the whole run, and so do its triggers, which are its children.
class EventManager : public PersistentSingleton<EventManager>, public TutorialTriggers {
 public:
  static void Describe(Schema<EventManager>& schema);

  void StartTutorial() { hasTutRunning = true; }
  void EndTutorial() { hasTutRunning = false; }
  bool HasTutRunning() const { return hasTutRunning; }
  bool HasInit() const { return hasInit; }

  /// Loads the progress and subscribes every trigger that is still to come. Its caller does not wait for it.
  void InitiateGameEvent() override { Initiate(); }
  /// For a new account: every trigger is to come again.
  void ResetGameEvent() override;
  /// At a logout or a change of server. The next initiation also forgets what the last account completed.
  void ReInit() override { hasInit = false; }

  void RegisterGameEvent() const;
  void UnRegisterGameEvent() const;
  void LoadFromJson() const;

  const std::vector<Ref<GameEvent>>& Events() const { return registerEvents; }

 private:
  void OnStart() override { hasTutRunning = false; }
  Task<> Initiate();

  std::vector<Ref<GameEvent>> registerEvents;
  bool hasInit = false;
  bool hasTutRunning = false;
};

/// The running service; in a scene without the splash's services, one made on demand and without triggers.
inline EventManager& Tutorials() { return *EventManager::Instance(); }

}  // namespace qm
