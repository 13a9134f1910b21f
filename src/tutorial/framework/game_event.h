#pragma once

#include "core/message_manager.h"
#include "engine/scene/template.h"

namespace qm {

/// A trigger of one guided tutorial: it listens to one topic of the bus and, the first time that a message meets its
/// condition, opens its overlay, counts as completed and leaves the bus. The triggers are nodes below the tutorial
/// service, so they live for the whole run, and so does `isCompleted`, which is nowhere stored.
class GameEvent : public Component, public IMessageHandle {
 public:
  static void Describe(Schema<GameEvent>& schema);

  int Id() const { return id; }
  ObserverMessageType MessageType() const { return messageType; }
  bool IsCompleted() const { return isCompleted; }
  /// By id; any trigger comes after a missing one.
  int CompareTo(const GameEvent* other) const;

  /// The bus's call. A completed trigger, or one whose condition fails, changes nothing.
  void Handle(const Message& message) final;

  void Reset() { isCompleted = false; }
  /// Marks it completed if the player's progress holds its id, and leaves it as it is otherwise.
  void LoadFromJson();
  void Register();
  void UnRegister();
  /// Completes the id on this device and on the server, unless the progress holds it already.
  void SaveToJson();

 protected:
  /// The trigger's condition on the data of its topic.
  virtual bool Holds(const Message& message) const = 0;
  /// What follows a message that holds: by default the whole protocol, at once.
  virtual void Fire(const Message& message);
  /// Every step of the protocol after the overlay has opened.
  void Finish();

  /// Marks it completed and starts the tutorial.
  void Start();
  /// A copy of the overlay, or null when the scene has no place for it. `prepare` sees it before it wakes.
  Ref<Node> OpenOverlay(const std::function<void(Node&)>& prepare = {}) const;
  /// The menu's camera canvas; the battle's triggers place theirs beside the battle hud.
  virtual Ref<Node> OverlayParent() const;

  /// The analytics step of the tutorial, or none.
  virtual std::string_view StepName() const { return {}; }
  /// Most triggers count as completed when they fire, and save their id for good.
  virtual bool CompletesWhenFired() const { return true; }
  virtual bool SavesWhenFired() const { return true; }

  Template overlay;

 private:
  int id = 0;
  ObserverMessageType messageType = ObserverMessageType::OnGameStart;
  bool isCompleted = false;
};

/// A trigger of one level: its topic carries the chapter and the level first.
class LevelGameEvent : public GameEvent {
 public:
  static void Describe(Schema<LevelGameEvent>& schema);

 protected:
  bool Holds(const Message& message) const override;

  int chapter = 1, level = 1;
};

}  // namespace qm

namespace qm {

/// An overlay that shows one level of the map: it is told which, and where its button lies in the world.
class LevelOverlay {
 public:
  virtual void InitData(int chapter, int level, Vec3 position) = 0;

 protected:
  ~LevelOverlay() = default;
};

/// An overlay about plants that the player has just received.
class ReceivedPlantsOverlay {
 public:
  virtual void InitData(std::vector<std::string> plantIds) = 0;

 protected:
  ~ReceivedPlantsOverlay() = default;
};

}  // namespace qm
