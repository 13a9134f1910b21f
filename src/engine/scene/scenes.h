#pragma once

#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace qm {

/// A load or an unload that has been started.
class SceneOperation {
 public:
  bool Done() const { return *progress >= 1; }
  /// From 0 to 1.
  float Progress() const { return *progress; }

 private:
  friend class Scenes;
  std::shared_ptr<float> progress = std::make_shared<float>(0);
};

/// The loaded scenes. A scene is a root node of its name, built from scenes/<name>.xml; one of them is the active one.
class Scenes final : public System {
 public:
  Scenes();

  /// Adds the scene to those loaded. Its file is read in the next frame and its nodes appear in the one after. A file
  /// with a mistake is logged and gives an empty scene.
  static SceneOperation Load(std::string name);
  /// The same, but the scene replaces all others and becomes the active one.
  static SceneOperation LoadAlone(std::string name);
  /// Adds the scene at once and returns its root. Throws AssetError.
  static Node& LoadNow(const std::string& name);
  /// Adds a scene without nodes.
  static Node& Create(std::string name);
  /// The scene goes at the end of the frame. For one that is not loaded the operation is done at once.
  static SceneOperation Unload(std::string_view name);

  /// The names, in the order of loading.
  static std::vector<std::string> Loaded();
  /// The active scene's name. The first scene is active; when the active one is unloaded, the oldest that is left.
  static std::string Active();
  static void SetActive(std::string_view name);

  /// The root of the nodes that outlive every scene.
  static Node& Survivors();
  /// That root and then each scene's, in the order of loading.
  static std::vector<Node*> Roots();

 private:
  friend class Engine;
  friend class Lifecycle;

  struct Scene {
    std::unique_ptr<Node> root;
    Ticks loadedAt{};
    std::vector<SceneOperation> unloads;
  };
  struct Loading {
    std::string name;
    bool alone = false;
    SceneOperation operation;
  };

  void Step(Phase phase) override;
  void Advance(const Loading& load);
  Node& Add(std::unique_ptr<Node> root);
  Scene* Find(std::string_view name);
  void Activate(const Scene* scene);
  std::unique_ptr<Node> Release(Node& root);
  void DestroyAll();

  std::unique_ptr<Node> survivors;
  std::vector<Scene> scenes;
  std::vector<Loading> loads;
  Ref<Node> activeRoot;
};

namespace detail {

/// Visits the components of active nodes in a fixed order, until the visitor answers true.
bool VisitActive(const std::function<bool(Component&)>& visit);

}  // namespace detail

/// The first `T` on an active node of any scene, even one whose OnCreate has yet to run.
template <class T>
Ref<T> FindFirst() {
  Ref<T> found;
  detail::VisitActive([&](Component& component) { return static_cast<bool>(found = Ref<T>::Cast(&component)); });
  return found;
}

template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  detail::VisitActive([&](Component& component) {
    if (auto found = Ref<T>::Cast(&component)) all.push_back(std::move(found));
    return false;
  });
  return all;
}

}  // namespace qm
