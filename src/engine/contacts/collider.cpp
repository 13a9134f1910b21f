/*
 * Once in each Contacts phase it finds which enabled colliders touch and tells the listeners on
 * both sides what changed. Enabling a collider gathers its node's listeners and adds it to the
 * World, which takes a body of each collider, pairs these in a sweep and compares the result with
 * the contacts of the step before. What is new is an enter, what is gone an exit. Contacts hold
 * ids rather than pointers, and each report looks them up again, since a callback may disable a
 * collider.
 */
#include "engine/contacts/collider.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded.h"

namespace qm {

/// Every enabled collider, and which of them touch. Only pairs of which one side listens are looked at.
class Collider::World final : public System {
 public:
  void Add(Collider& collider) {
    // Ids only grow, so appending keeps the list sorted by id, which the binary searches in Remove
    // and Find need.
    collider.id = ++lastId;
    colliders.push_back(&collider);
  }
  void Remove(Collider& collider) {
    colliders.erase(std::ranges::lower_bound(colliders, collider.id, {}, &Collider::id));
    collider.id = 0;
  }

  std::vector<Collider*> colliders;  ///< By id.

 private:
  /// A collider as it stands in this frame.
  struct Body {
    Collider* collider;
    Shape shape;
    Vec2 from;
    Rect covered;
  };
  /// Two colliders by their ids, which are never reused: one that has been disabled since is no longer found.
  struct Contact {
    std::pair<int64_t, int64_t> ids;
    float when = 0;
  };
  using Callback = void (ContactListener::*)(Collider&);

  void Step(Phase phase) override {
    if (phase != Phase::Contacts) return;
    // Taken even while the game is paused, for it moves lastCenter on: otherwise a swept collider
    // moved during a pause would sweep that whole way in the first step after it.
    const std::vector<Body> bodies = TakeBodies();
    if (Time::Scale() == 0) return;

    // FindContacts runs before the exchange, so Meet still finds the last step's contacts in
    // `touching`. Both lists are sorted by ids, as set_difference requires.
    const std::vector<Contact> before = std::exchange(touching, FindContacts(bodies));
    std::vector<Contact> entered, exited;
    std::ranges::set_difference(touching, before, std::back_inserter(entered), {}, &Contact::ids, &Contact::ids);
    std::ranges::set_difference(before, touching, std::back_inserter(exited), {}, &Contact::ids, &Contact::ids);
    std::ranges::sort(entered, {}, [](const Contact& contact) { return std::pair(contact.when, contact.ids); });
    for (const Contact& contact : exited) Report(contact, &ContactListener::OnTriggerExit);
    for (const Contact& contact : entered) Report(contact, &ContactListener::OnTriggerEnter);
  }

  std::vector<Body> TakeBodies() const {
    std::vector<Body> bodies;
    bodies.reserve(colliders.size());
    for (Collider* collider : colliders) {
      const Shape shape = collider->WorldShape();
      const Vec2 from = collider->swept ? std::exchange(collider->lastCenter, shape.center) : shape.center;
      const Rect bounds = shape.Bounds();
      const Vec2 back = from - shape.center;
      // Stretched back to where the sweep began: a box from 9 to 11 on x whose centre came from 4
      // to 10 covers 3 to 11.
      bodies.push_back({collider, shape, from, {bounds.min + glm::min(back, 0.f), bounds.max + glm::max(back, 0.f)}});
    }
    return bodies;
  }

  /// Sorted by ids. A sweep along x: only bodies whose spans on x overlap are paired, so that many colliders, of
  /// which only some listen, cost little more than a sort.
  std::vector<Contact> FindContacts(const std::vector<Body>& bodies) const {
    std::vector<const Body*> byLeft;
    byLeft.reserve(bodies.size());
    for (const Body& body : bodies) byLeft.push_back(&body);
    std::ranges::sort(byLeft, {}, [](const Body* body) { return body->covered.min.x; });

    std::vector<Contact> contacts;
    std::vector<const Body*> open;  ///< Those whose spans may still reach the next.
    for (const Body* body : byLeft) {
      std::erase_if(open, [&](const Body* passed) { return passed->covered.max.x < body->covered.min.x; });
      for (const Body* other : open) {
        if (body->collider->listeners.empty() && other->collider->listeners.empty()) continue;
        if (body->covered.Intersection(other->covered).Height() < 0) continue;
        if (&other->collider->GetNode() == &body->collider->GetNode()) continue;
        if (!body->collider->Hears(*other->collider) && !other->collider->Hears(*body->collider)) continue;
        // Both point into `bodies`, which is in the order of ids, so the lower address has the
        // lower id and a pair has the same key in every step.
        if (auto contact = Meet(*std::min(body, other), *std::max(body, other)))
          contacts.push_back(std::move(*contact));
      }
      open.push_back(body);
    }
    std::ranges::sort(contacts, {}, &Contact::ids);
    return contacts;
  }

  std::optional<Contact> Meet(const Body& first, const Body& second) const {
    const std::pair ids(first.collider->id, second.collider->id);
    // Seen from the first, only the second moves: if the first goes from 0 to 4 on x and the
    // second rests at 10, the way runs from 10 to 6.
    const Vec2 end = second.shape.center - first.shape.center;
    Vec2 start = second.from - first.from;
    // A pair that touched already is asked only whether it still does: its way out is no new contact.
    if (start != end && std::ranges::binary_search(touching, ids, {}, &Contact::ids)) start = end;
    const auto when = first.shape.Reach(second.shape).Entry(start, end);
    if (!when) return std::nullopt;
    return Contact{ids, *when};
  }

  Collider* Find(int64_t id) const {
    const auto found = std::ranges::lower_bound(colliders, id, {}, &Collider::id);
    return found != colliders.end() && (*found)->id == id ? *found : nullptr;
  }

  void Report(const Contact& contact, Callback callback) const {
    // The lower id's side hears first. Both are looked up anew for the other side, which hears
    // nothing if a callback has disabled either.
    for (const auto& [self, other] : {contact.ids, std::pair(contact.ids.second, contact.ids.first)}) {
      Collider* const selfCollider = Find(self);
      Collider* const otherCollider = Find(other);
      if (!selfCollider || !otherCollider) return;
      // A copy, since a callback that disables and enables this collider again makes OnEnable
      // refill the list.
      for (const Ref<ContactListener>& listener : std::vector(selfCollider->listeners)) {
        if (!listener || !listener.As<Component>()->IsActiveAndEnabled() || !listener->Hears(*otherCollider)) continue;
        Guarded(&selfCollider->GetNode(), [&] { (*listener.*callback)(*otherCollider); });
      }
    }
  }

  int64_t lastId = 0;
  std::vector<Contact> touching;  ///< By ids.
};

QM_COMPONENT(Collider);

void Collider::Describe(Schema<Collider>& schema) {
  schema.Field("size", &Collider::size).Field("offset", &Collider::offset).Field("radius", &Collider::radius);
  schema.Field("swept", &Collider::swept);
}

std::vector<Ref<Collider>> Collider::At(Vec2 worldPoint) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Engine::Get<World>().colliders) {
    if (collider->WorldShape().Contains(worldPoint)) found.emplace_back(collider);
  }
  return found;
}

// Whether the listener is enabled is asked only in Report: a pair counts as touching while its
// listener is off, and turning that on brings no enter for it.
bool Collider::Hears(const Collider& other) const {
  return std::ranges::any_of(listeners,
                             [&](const Ref<ContactListener>& listener) { return listener && listener->Hears(other); });
}

Shape Collider::WorldShape() const {
  const Affine& toWorld = GetNode().LocalToWorld();
  if (radius > 0) {
    // A circle stays one under uneven scale, by the longer axis: radius 2 at scale (1, 3) gives 6.
    return {.center = toWorld * offset, .radius = radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y))};
  }
  const Rect box = toWorld.Bounds(Rect::Around(offset, size));
  return {.center = box.Center(), .halfSize = box.Size() / 2.f};
}

void Collider::OnEnable() {
  // Set before the first step, so that the first sweep starts here and not where the collider was
  // last enabled.
  lastCenter = WorldShape().center;
  listeners.clear();
  for (const auto& component : GetNode().Components()) {
    if (auto listener = Ref<ContactListener>::Cast(component.get())) listeners.push_back(std::move(listener));
  }
  Engine::Get<World>().Add(*this);
}

// Its contacts stay in `touching` until the next unpaused step drops them; their id is no longer
// found by then, so no exit is reported.
void Collider::OnDisable() { Engine::Get<World>().Remove(*this); }

}  // namespace qm
