/*
 * Turns a blueprint into a tree of nodes with their components, and resolves the references and
 * handler calls found in their fields. Making the tree leaves a record for each node, linked to
 * its parent and children, and the later passes and all searches walk these records. While fields
 * are read, the builder itself serves as their linker, and `reading` tells it where a search
 * starts.
 */
#include "engine/scene/node_builder.h"

#include <fmt/format.h>

#include "engine/scene/node_attributes.h"

namespace qm {
namespace {

/// The nearest node at or below `start` that passes the test, leaving out the subtree `searched`.
template <class Made, class Test>
const Made* FindBelow(const Made& start, const Made* searched, Test test) {
  // The list grows while it is walked, which gives a visit level by level; an index survives that
  // growth where an iterator might not. Skipping `searched` before its children are added leaves
  // out its whole subtree.
  std::vector<const Made*> queue{&start};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i] == searched) continue;
    if (test(*queue[i])) return queue[i];
    queue.insert(queue.end(), queue[i]->children.begin(), queue[i]->children.end());
  }
  return nullptr;
}

bool WrittenIn(const Blueprint& blueprint, int scope) { return std::ranges::count(blueprint.scopes, scope) > 0; }

}  // namespace

// Each pass covers the whole tree before the next begins: a field can refer to a node that comes
// later in the file, and an after-read step finds the fields of all nodes filled.
std::unique_ptr<Node> NodeBuilder::Build(const Blueprint& blueprint) {
  NodeBuilder builder;
  std::unique_ptr<Node> root = builder.Make(blueprint, nullptr);
  for (const Made& made : builder.all) builder.ReadComponents(made);
  for (const Made& made : builder.all) builder.FinishComponents(made);
  return root;
}

Node& NodeBuilder::BuildUnder(Node& parent, const Blueprint& blueprint, const std::function<void(Node&)>& prepare) {
  Node& node = parent.Adopt(Build(blueprint));
  if (prepare) prepare(node);
  node.RefreshActive();
  return node;
}

std::unique_ptr<Node> NodeBuilder::Make(const Blueprint& blueprint, Made* parent) {
  auto node = std::make_unique<Node>("");
  ReadNodeAttributes(blueprint.node, *node);
  // Children add to `all` while this reference is in use, and other records keep pointers to it. A
  // deque leaves its elements in place when it grows at the end; a vector would not.
  Made& made = all.emplace_back(&blueprint, node.get(), parent);
  if (parent) parent->children.push_back(&made);

  for (const Element& component : blueprint.components) {
    const ComponentClass* itsClass = ComponentClass::Named(component.name);
    if (!itsClass) throw AssetError(component.where, fmt::format("there is no component class {}", component.name));
    // The later passes use one index for these classes, the node's components and the blueprint's
    // elements, so all three must keep the same order.
    made.classes.push_back(itsClass);
    node->Attach(itsClass->make());
  }
  for (const Blueprint& child : blueprint.children) node->Adopt(Make(child, &made));
  return node;
}

void NodeBuilder::ReadComponents(const Made& made) {
  // #self and plain names are resolved from this node, so it has to be set before a field is read.
  reading = &made;
  for (size_t i = 0; i < made.classes.size(); ++i) {
    Component& component = *made.node->Components()[i];
    const auto read = [&](const Element& element) {
      made.classes[i]->fields().ReadMarkup(element, this, made.classes[i]->self(component));
    };
    const Element& element = made.blueprint->components[i];
    if (!element.Find("enabled")) {
      read(element);
      continue;
    }
    // Every component has this switch, without listing it.
    component.SetEnabled(element.Value("enabled") != "false");
    // The blueprint stays as it is; the switch is removed from a copy before the class's own
    // fields are read.
    Element rest = element;
    std::erase_if(rest.attributes, [](const Attribute& attribute) { return attribute.name == "enabled"; });
    read(rest);
  }
}

void NodeBuilder::FinishComponents(const Made& made) const {
  for (size_t i = 0; i < made.classes.size(); ++i) {
    try {
      made.classes[i]->fields().RunAfterRead(made.classes[i]->self(*made.node->Components()[i]));
    } catch (const std::exception& error) {
      const Element& element = made.blueprint->components[i];
      throw AssetError(element.where, fmt::format("{}: {}", element.name, error.what()));
    }
  }
}

const NodeBuilder::Made& NodeBuilder::Resolve(std::string_view reference, int scope) const {
  const auto fail = [&] { return std::invalid_argument(fmt::format("there is no node \"{}\"", reference)); };
  if (!reference.starts_with('#')) throw fail();
  const std::vector<std::string> path = Split(reference.substr(1), '/');
  const Made* found = path.front() == "self" ? reading : FindAround(path.front(), scope);
  for (const std::string& name : path | std::views::drop(1)) {
    if (!found) break;
    const Made* above = found;
    if (const auto index = ParseInt(name); index && *index < std::ssize(above->children)) {
      found = above->children[*index];
    } else {
      // A name may lie at any depth below. The start itself is left out, so #row/row finds an
      // inner row and not the same node again.
      found = FindBelow<Made>(*above, nullptr, [&](const Made& it) { return &it != above && it.node->Name() == name; });
    }
  }
  if (!found) throw fail();
  return *found;
}

// Widens the search from the node being read up to the root of the file that holds the reference. Names written in that
// file come first; only then those inside the templates that it uses.
const NodeBuilder::Made* NodeBuilder::FindAround(std::string_view name, int scope) const {
  // Climbs to the very top instead of stopping at the first node of another scope, since more
  // nodes of this scope may lie above it. If none is in scope, only the subtree of `reading` is
  // searched.
  const Made* fileRoot = reading;
  for (const Made* above = reading; above; above = above->parent) {
    if (WrittenIn(*above->blueprint, scope)) fileRoot = above;
  }
  for (const bool ownNamesOnly : {true, false}) {
    const auto matches = [&](const Made& it) {
      return it.node->Name() == name && (!ownNamesOnly || WrittenIn(*it.blueprint, scope));
    };
    // For a node C in B in the file's root A, this searches C, then B without C, then A without B,
    // so a nearer match wins within a pass.
    for (const Made *around = reading, *searched = nullptr; searched != fileRoot; around = around->parent) {
      if (const Made* found = FindBelow(*around, searched, matches)) return found;
      searched = around;
    }
  }
  return nullptr;
}

// Without a "#node." in front, the handler is that of the nearest component at or above the node that has one so named.
BoundHandler NodeBuilder::BindCall(std::string_view call, int scope) const {
  std::string_view name = call.substr(0, call.find('('));
  std::optional<FieldSource> argument;
  if (name != call && call.ends_with(')')) {
    // In #panel.Show(3) the name takes 11 of the 14 characters, so the argument starts at 12 and
    // is 14 - 11 - 2 = 1 long.
    argument = {call.substr(name.size() + 1, call.size() - name.size() - 2), nullptr, this, scope};
  }
  // The argument is cut off by now, so the dot in Wait(0.5) does not make the call an aimed one.
  const size_t dot = name.rfind('.');
  const bool aimed = dot != std::string_view::npos;
  const Made* made = aimed ? &Resolve(name.substr(0, dot), scope) : reading;
  if (aimed) name.remove_prefix(dot + 1);

  // An aimed call tries one node only. Any other climbs to the root of the whole tree, even past
  // the file that holds it.
  for (; made; made = aimed ? nullptr : made->parent) {
    for (size_t i = 0; i < made->classes.size(); ++i) {
      Component& component = *made->node->Components()[i];
      const ComponentClass& itsClass = *made->classes[i];
      auto bound = itsClass.fields().BindHandler(name, itsClass.self(component), argument ? &*argument : nullptr);
      if (bound) return {component, std::move(bound)};
    }
  }
  throw std::invalid_argument(fmt::format("there is no handler {}", call));
}

std::vector<Object*> NodeBuilder::Objects(std::string_view reference, int scope) const {
  Node& node = *Resolve(reference, scope).node;
  std::vector<Object*> objects{&node};
  for (const auto& component : node.Components()) objects.push_back(component.get());
  return objects;
}

std::vector<std::string> NodeBuilder::Expand(std::string_view reference, int scope) const {
  const std::string_view holder = reference.substr(0, reference.rfind('/'));
  std::vector<std::string> references;
  for (size_t i = 0, count = Resolve(holder, scope).children.size(); i < count; ++i) {
    references.push_back(fmt::format("{}/{}", holder, i));
  }
  return references;
}

std::vector<BoundHandler> NodeBuilder::Handlers(std::string_view calls, int scope) const {
  std::vector<BoundHandler> handlers;
  for (const std::string& call : Split(calls, ';')) {
    // Blank pieces are skipped, so a semicolon at the end does no harm.
    if (!Trim(call).empty()) handlers.push_back(BindCall(Trim(call), scope));
  }
  return handlers;
}

}  // namespace qm
