/*
 * Keeps the tree of nodes, in which a parent owns its children and a move hands that ownership
 * over through Detach and Adopt. Neither of these works out activity, so SetParent and AddChild
 * follow them with RefreshActive, which passes a change down to the components of the subtree.
 * Destruction is only requested here; Lifecycle carries it out.
 */
#include "engine/scene/node.h"

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace qm {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  if (parent) ++parent->layoutRevision;
  RefreshActive();
}

// The whole subtree changes state first, and every create runs before any enable, so that a callback finds its
// neighbours ready. Each component then compares its own state with its node's, which makes it safe for a callback to
// switch nodes again.
void Node::RefreshActive() {
  // A node without a parent is active only as a scene's root, so a detached one counts as
  // inactive.
  const bool wanted = activeSelf && !IsDestroyed() && (parent ? parent->active : isSceneRoot);
  if (wanted == active) return;
  std::vector<Component*> affected;
  SpreadActive(wanted, affected);
  for (Component* component : affected) {
    if (wanted) {
      component->CreateIfActive();
    } else {
      // Routines stop throughout the subtree before the first OnDisable.
      component->StopAllRoutines();
    }
  }
  for (Component* component : affected) component->RefreshLive();
}

void Node::SpreadActive(bool value, std::vector<Component*>& affected) {
  active = value;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) {
    // A child that is itself switched off is inactive already, with all below it, whichever way
    // its parent goes.
    if (child->activeSelf) child->SpreadActive(value, affected);
  }
}

void Node::Destroy(float delay) { Engine::Get<Lifecycle>().Doom(*this, delay); }

void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : components) component->MarkDestroyed();
  for (const auto& child : children) child->MarkTreeDestroyed();
}

void Node::SurviveSceneLoads() { SetParent(Scenes::Survivors()); }

// Ends this use of the whole subtree: a SpawnRef made earlier holds the old count and tests false
// from here on.
void Node::EndSpawn() {
  ++spawnCount;
  for (const auto& child : children) child->EndSpawn();
}

Node& Node::Root() { return parent ? parent->Root() : *this; }

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
  // A root is not moved, since Detach needs a parent to take the node from.
  if (IsDestroyed() || !parent) return;
  Node& target = newParent ? *newParent : Root();
  // Checked before anything changes, as the subtree would otherwise own itself. It also catches a
  // node given as its own parent.
  if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become a child of its own descendant");

  // Read while the old parents still count towards them; Detach cuts that link.
  const Vec3 position = Position();
  const float worldRotation = Rotation();
  const Vec2 worldScale = WorldScale();
  const Vec2 size = Size();
  target.Adopt(Detach());
  if (keep == Keep::World) {
    SetSize(size);
    SetPosition(position);
    SetRotation(worldRotation);
    const Vec2 outer = target.WorldScale();
    // A world scale of 2 under an outer scale of 4 becomes 0.5. Under an outer scale of zero there
    // is nothing to divide by, and the local scale stays as it was.
    if (outer.x != 0 && outer.y != 0) SetScale(worldScale / outer);
  }
  RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  child->Resized();
  // Under a destroyed parent the newcomer is marked too, so that it cannot become active.
  if (IsDestroyed()) child->MarkTreeDestroyed();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  ++parent->layoutRevision;
  parent = nullptr;
  return self;
}

Node& Node::AddChild(std::string childName) {
  Node& child = Adopt(std::make_unique<Node>(std::move(childName)));
  child.RefreshActive();
  return child;
}

// Follows the path one name at a time and enters only the first child of that name: for a/b, a
// second child a is not searched even if the first has no b.
Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? Ref(*child) : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  // An index out of range means the nearest end. In A B C D, moving D to 1 gives A D B C, and
  // moving A to 2 gives B C A D.
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (to < from) {
    std::rotate(to, from, from + 1);
  } else {
    std::rotate(from, from + 1, to + 1);
  }
  ++parent->layoutRevision;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.node = this;
  if (IsDestroyed()) attached.MarkDestroyed();
  // On an active node, an enabled component gets its OnCreate and OnEnable before Attach returns.
  attached.RefreshLive();
  return attached;
}

Object* Node::ComponentAt(size_t index) const { return components[index].get(); }

}  // namespace qm
