#pragma once

#include "engine/contacts/shape.h"
#include "engine/scene/component.h"

namespace qm {

class Collider;

/// A component that hears of the contacts of its node's colliders, while it is enabled.
class ContactListener {
 public:
  /// Whether contacts with that collider concern it at all. A pair that concerns neither side is not looked at, so a
  /// listener that cares for one tag in a crowd of others costs only for that tag.
  virtual bool Hears(const Collider& /*other*/) const { return true; }
  /// Also for a collider that is enabled or spawned already overlapping.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// Not for one that is disabled, despawned or destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

/// A trigger area: a box, or a circle when it has a radius. It follows its node's position and scale; a turned box
/// counts as the upright one around it. Contacts are found once a frame, unless the game is paused, and are reported
/// in the order in which they happened. A collider that is disabled meanwhile loses the rest of its contacts.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  /// The enabled colliders that cover the point, in the order in which they were enabled.
  static std::vector<Ref<Collider>> At(Vec2 worldPoint);
  /// Whether one of its listeners hears of contacts with the other.
  bool Hears(const Collider& other) const;

  bool HasTag(std::string_view tag) const { return GetNode().Tag() == tag; }
  Shape WorldShape() const;

  Vec2 size{1};
  Vec2 offset{0};
  float radius = 0;
  /// For whatever is fast, such as bullets and the blade: it touches all that lay on its way since the last frame, or
  /// since it was enabled.
  bool swept = false;

 private:
  class World;

  void OnEnable() override;
  void OnDisable() override;

  int64_t id = 0;  ///< New for each time it is enabled; 0 while it is not.
  Vec2 lastCenter{0};
  std::vector<Ref<ContactListener>> listeners;
};

}  // namespace qm
