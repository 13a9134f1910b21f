/*
 * Keeps the root nodes of the loaded scenes, plus one root for nodes that outlive them, and moves
 * queued loads along. The static functions reach the engine's one instance through Self(). A
 * queued load takes its turns in Step, while LoadNow and Create add a scene at once; all of them
 * end in Add. Unloading only marks a root for destruction, and Release later takes it off the list
 * and completes the operations that wait for it.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/blueprint_library.h"
#include "engine/scene/guarded.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node_builder.h"

namespace qm {
namespace {

// Also tells the two turns of a load apart: below this value the file has yet to be read.
constexpr float kFileRead = 0.5f;

Scenes& Self() { return Engine::Get<Scenes>(); }

bool VisitTree(const Node& node, const std::function<bool(Component&)>& visit) {
  if (!node.IsActive()) return false;
  return std::ranges::any_of(node.Components(), [&](const auto& component) { return visit(*component); }) ||
         std::ranges::any_of(node.Children(), [&](const Node& child) { return VisitTree(child, visit); });
}

}  // namespace

Scenes::Scenes() : survivors(std::make_unique<Node>("Survivors")) {
  survivors->isSceneRoot = true;
  survivors->RefreshActive();
}

// The caller's copy shares its progress with the queued one, and so sees the load move on.
SceneOperation Scenes::Load(std::string name) { return Self().loads.emplace_back(std::move(name)).operation; }

SceneOperation Scenes::LoadAlone(std::string name) {
  return Self().loads.emplace_back(Loading{.name = std::move(name), .alone = true}).operation;
}

Node& Scenes::LoadNow(const std::string& name) {
  std::unique_ptr<Node> root = NodeBuilder::Build(BlueprintLibrary::Scene(name));
  root->SetName(name);
  return Self().Add(std::move(root));
}

Node& Scenes::Create(std::string name) { return Self().Add(std::make_unique<Node>(std::move(name))); }

SceneOperation Scenes::Unload(std::string_view name) {
  SceneOperation operation;
  if (Scene* scene = Self().Find(name)) {
    // Release completes the operations listed here, and Find takes a scene that has any as one on
    // its way out.
    scene->unloads.push_back(operation);
    scene->root->Destroy();
  } else {
    *operation.progress = 1;
  }
  return operation;
}

std::vector<std::string> Scenes::Loaded() {
  std::vector<std::string> names;
  for (const Scene& scene : Self().scenes) names.push_back(scene.root->Name());
  return names;
}

std::string Scenes::Active() { return Self().activeRoot ? Self().activeRoot->Name() : ""; }

void Scenes::SetActive(std::string_view name) {
  if (const Scene* scene = Self().Find(name)) Self().Activate(scene);
}

Node& Scenes::Survivors() { return *Self().survivors; }

std::vector<Node*> Scenes::Roots() {
  std::vector<Node*> roots{Self().survivors.get()};
  for (const Scene& scene : Self().scenes) roots.push_back(scene.root.get());
  return roots;
}

void Scenes::Step(Phase phase) {
  if (phase != Phase::Starts || loads.empty()) return;
  // Building a scene runs callbacks that may queue further loads and so move the vector, hence the
  // copy. Its operations share their progress with the originals, which is how finished ones are
  // found afterwards.
  for (const Loading& load : std::vector(loads)) Advance(load);
  std::erase_if(loads, [](const Loading& load) { return load.operation.Done(); });
}

void Scenes::Advance(const Loading& load) {
  float& progress = *load.operation.progress;
  bool sound = true;
  if (progress < kFileRead) {
    progress = kFileRead;
    sound = Guarded(nullptr, [&] { BlueprintLibrary::Scene(load.name); });
    // A good file is built in the next frame; a bad one goes straight on to an empty scene.
    if (sound) return;
  }
  if (load.alone) {
    for (const Scene& scene : scenes) scene.root->Destroy();
    // Carried out now and not at the end of the frame, so that the old scenes are gone before the
    // new one is built and Add can make it the active one.
    Engine::Get<Lifecycle>().DestroyDue();
  }
  if (!sound || !Guarded(nullptr, [&] { LoadNow(load.name); })) Create(load.name);
  progress = 1;
}

Node& Scenes::Add(std::unique_ptr<Node> root) {
  Node& added = *root;
  scenes.push_back({.root = std::move(root), .loadedAt = Time::state.game});
  // The scene is listed, and one is active, before RefreshActive runs callbacks that may ask for
  // either.
  if (!activeRoot) Activate(&scenes.back());
  added.isSceneRoot = true;
  added.RefreshActive();
  return added;
}

// Of two scenes of one name, that which is not on its way out.
Scenes::Scene* Scenes::Find(std::string_view name) {
  Scene* found = nullptr;
  for (Scene& scene : scenes) {
    // A match gives way to a later one only while it is being unloaded. If all are leaving, the
    // last is returned.
    if (scene.root->Name() == name && (!found || !found->unloads.empty())) found = &scene;
  }
  return found;
}

void Scenes::Activate(const Scene* scene) {
  activeRoot = scene ? scene->root.get() : nullptr;
  // Scene time counts from when the scene was loaded, not from when it became active.
  if (scene) Time::state.sceneStart = scene->loadedAt;
}

std::unique_ptr<Node> Scenes::Release(Node& root) {
  if (&root == survivors.get()) return std::exchange(survivors, std::make_unique<Node>("Survivors"));
  const auto scene = std::ranges::find(scenes, &root, [](const Scene& it) { return it.root.get(); });
  for (const SceneOperation& unload : scene->unloads) *unload.progress = 1;
  std::unique_ptr<Node> released = std::move(scene->root);
  scenes.erase(scene);
  // The list keeps the order of loading, so its front is the oldest scene left.
  if (!activeRoot) Activate(scenes.empty() ? nullptr : &scenes.front());
  return released;
}

// The services that survive scenes go last, since everything else may call them on its way out.
void Scenes::DestroyAll() {
  for (Node* root : Roots() | std::views::reverse) root->Destroy();
  Engine::Get<Lifecycle>().DestroyDue();
}

bool detail::VisitActive(const std::function<bool(Component&)>& visit) {
  return std::ranges::any_of(Scenes::Roots(), [&](const Node* root) { return VisitTree(*root, visit); });
}

}  // namespace qm
