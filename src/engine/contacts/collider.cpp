#include "engine/contacts/collider.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded.h"

namespace qm {

/// Every enabled collider, and which of them touch. Only pairs of which one side listens are looked at.
class Collider::World final : public System {
 public:
  void Add(Collider& collider) {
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
  struct Contact {
    std::pair<int64_t, int64_t> ids;
    Ref<Collider> first, second;
    float when = 0;

    bool Intact() const { return first && second && ids == std::pair(first->id, second->id); }
  };
  using Callback = void (ContactListener::*)(Collider&);

  void Step(Phase phase) override {
    if (phase != Phase::Contacts) return;
    const std::vector<Body> bodies = TakeBodies();
    if (Time::Scale() == 0) return;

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
      bodies.push_back({collider, shape, from, {bounds.min + glm::min(back, 0.f), bounds.max + glm::max(back, 0.f)}});
    }
    return bodies;
  }

  /// Sorted by ids.
  std::vector<Contact> FindContacts(const std::vector<Body>& bodies) const {
    std::vector<Contact> contacts;
    for (const Body& listening : bodies) {
      if (listening.collider->listeners.empty()) continue;
      for (const Body& other : bodies) {
        const Rect shared = listening.covered.Intersection(other.covered);
        if (shared.Width() < 0 || shared.Height() < 0) continue;
        if (&other.collider->GetNode() == &listening.collider->GetNode()) continue;
        if (&other < &listening && !other.collider->listeners.empty()) continue;  // Met from its side already.
        if (auto contact = Meet(*std::min(&listening, &other), *std::max(&listening, &other))) {
          contacts.push_back(std::move(*contact));
        }
      }
    }
    std::ranges::sort(contacts, {}, &Contact::ids);
    return contacts;
  }

  std::optional<Contact> Meet(const Body& first, const Body& second) const {
    const std::pair ids(first.collider->id, second.collider->id);
    // A pair that touched already is asked only whether it still does: its way out is no new contact.
    const bool touched = std::ranges::binary_search(touching, ids, {}, &Contact::ids);
    const Vec2 end = second.shape.center - first.shape.center;
    const auto when = first.shape.Reach(second.shape).Entry(touched ? end : second.from - first.from, end);
    if (!when) return std::nullopt;
    return Contact{ids, first.collider, second.collider, *when};
  }

  static void Report(const Contact& contact, Callback callback) {
    for (const auto& [self, other] : {std::pair(contact.first, contact.second), {contact.second, contact.first}}) {
      if (!contact.Intact()) return;
      for (const Ref<ContactListener>& listener : std::vector(self->listeners)) {
        if (!listener || !listener.As<Component>()->IsActiveAndEnabled()) continue;
        Guarded(&self->GetNode(), [&] { (*listener.*callback)(*other); });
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

Shape Collider::WorldShape() const {
  const Affine& toWorld = GetNode().LocalToWorld();
  if (radius > 0) {
    return {.center = toWorld * offset, .radius = radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y))};
  }
  const Rect box = toWorld.Bounds(Rect::Around(offset, size));
  return {.center = box.Center(), .halfSize = box.Size() / 2.f};
}

void Collider::OnEnable() {
  lastCenter = WorldShape().center;
  listeners.clear();
  for (const auto& component : GetNode().Components()) {
    if (auto listener = Ref<ContactListener>::Cast(component.get())) listeners.push_back(std::move(listener));
  }
  Engine::Get<World>().Add(*this);
}

void Collider::OnDisable() { Engine::Get<World>().Remove(*this); }

}  // namespace qm
