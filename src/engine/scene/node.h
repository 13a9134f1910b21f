#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace qm {

class Component;

/// What a re-parented node keeps.
enum class Keep { World, Local };

/// A named place in a scene's tree that owns its children and its components. Its placement serves the world and the
/// interface alike: it has a rectangle, tied by anchors to its parent's, and a world node simply leaves that empty.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  /// "Menu/Canvas/TopMenu", for logs.
  std::string Path() const;

  // Life ---------------------------------------------------------------------------------------------------------

  /// The node's own switch.
  bool ActiveSelf() const { return activeSelf; }
  /// Whether it and all its ancestors are switched on.
  bool IsActive() const { return active; }
  /// The create, enable and disable callbacks that follow from it run inside this call.
  void SetActive(bool value);

  /// Takes effect at the end of the frame or, given a delay in game seconds, of that frame.
  void Destroy(float delay = 0);
  /// Moves the node out of its scene, so that it outlives it.
  void SurviveSceneLoads();

  /// Counts the uses of a pooled node, so that what was aimed at one use does not reach the next.
  int SpawnCount() const { return spawnCount; }
  /// Ends the present use of this node and all below it.
  void EndSpawn();

  // Tree ---------------------------------------------------------------------------------------------------------

  /// Null only for a scene's root.
  Node* Parent() const { return parent; }
  /// The root of the node's scene.
  Node& Root();
  /// Makes it the last child, at once. Without a parent it goes to the top of its scene.
  void SetParent(const Ref<Node>& newParent, Keep keep = Keep::World);
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string childName);
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  /// A view of `Node&`, for loops that leave the tree as it is.
  auto Children() const {
    return std::views::transform(children, [](const std::unique_ptr<Node>& child) -> Node& { return *child; });
  }
  /// The direct child of that name, or the node at the end of a path such as "panel/title".
  Ref<Node> FindChild(std::string_view path) const;

  /// Later siblings are laid out later and drawn on top.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() - 1 : 0); }

  // Components ---------------------------------------------------------------------------------------------------

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component that is a `T`, which may be a base class or an interface.
  template <class T>
  Ref<T> Get() const {
    for (size_t i = 0; i < components.size(); ++i) {
      if (auto found = Ref<T>::Cast(ComponentAt(i)); found.Peek()) return found;
    }
    return nullptr;
  }
  /// The first on this node or below it, depth first, active or not.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found.Peek() && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> all;
    for (size_t i = 0; i < components.size(); ++i) {
      if (auto found = Ref<T>::Cast(ComponentAt(i))) all.push_back(std::move(found));
    }
    for (const auto& child : children) std::ranges::move(child->GetAllInChildren<T>(), std::back_inserter(all));
    return all;
  }
  /// The nearest on this node or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found.Peek() || !parent ? found : parent->GetInParents<T>();
  }

  // Placement. The forms with a Vec2 leave the depth as it is. Angles are degrees, anticlockwise. ------------------

  /// Where the pivot lies in the world.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position);
  /// Where the pivot lies, from the parent's pivot.
  Vec3 LocalPosition() const { return {AnchorPoint() + anchoredPosition, depth}; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  /// Where the pivot lies, from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);

  float Rotation() const { return rotation + (parent ? parent->Rotation() : 0); }
  void SetRotation(float degrees) { SetLocalRotation(degrees - (parent ? parent->Rotation() : 0)); }
  float LocalRotation() const { return rotation; }
  void SetLocalRotation(float degrees);

  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);
  void SetScale(float value) { SetScale(Vec2(value)); }
  Vec2 WorldScale() const { return parent ? scale * parent->WorldScale() : scale; }

  /// The corners of the parent's rectangle, from 0 to 1, to which this one's are tied. Both are the centre at first.
  const Rect& Anchors() const { return anchors; }
  void SetAnchors(const Rect& value);
  /// The point of the rectangle, from 0 to 1, that is placed, turned and scaled.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value);
  Vec2 Size() const { return sizeDelta + AnchorSpan(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  /// How much larger the rectangle is than the space between its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);

  /// The rectangle around the pivot, in the node's own space.
  Rect LocalRect() const;
  /// The box around its four corners in the world.
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  const Affine& LocalToWorld() const;
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }

  /// Rises when the node's size or its children change, or a child's size or switch: when a layout has work to do.
  unsigned LayoutRevision() const { return layoutRevision; }

 private:
  friend class Lifecycle;
  friend class NodeBuilder;
  friend class Scenes;

  Object* ComponentAt(size_t index) const;
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(bool value, std::vector<Component*>& affected);
  void MarkTreeDestroyed();

  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void Moved();
  void Resized();

  std::string name, tag;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool active = false;
  bool isSceneRoot = false;
  int spawnCount = 0;
  unsigned layoutRevision = 0;

  Rect anchors{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot{0.5f}, anchoredPosition{0}, sizeDelta{0}, scale{1};
  float depth = 0, rotation = 0;

  mutable Affine localToWorld;
  mutable float worldDepth = 0;
  mutable bool placementStale = true;
};

}  // namespace qm
