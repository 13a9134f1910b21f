#include "engine/scene/blueprint.h"

#include <fmt/format.h>

#include <deque>
#include <map>

#include "engine/base/text.h"
#include "engine/scene/blueprint_library.h"

namespace qm {
namespace {

constexpr int kDeepestNesting = 32;

/// One copy of one file, with the values of its parameters. A parameter without a value is null.
struct Scope {
  int id = 0;
  int depth = 0;
  std::map<std::string, std::optional<Attribute>, std::less<>> parameters;
};

template <class Test>
Blueprint* FindNearest(Blueprint& root, Test test) {
  for (std::deque<Blueprint*> queue{&root}; !queue.empty(); queue.pop_front()) {
    if (test(*queue.front())) return queue.front();
    for (Blueprint& child : queue.front()->children) queue.push_back(&child);
  }
  return nullptr;
}

const std::optional<Attribute>& Parameter(const Scope& scope, std::string_view name, const SourceLine& where) {
  const auto found = scope.parameters.find(name);
  if (found == scope.parameters.end()) throw AssetError(where, fmt::format("there is no parameter {}", name));
  return found->second;
}

/// Fills in "${name}". An attribute that is just "$name" is the argument itself, and is dropped when there is none.
std::optional<Attribute> Substitute(Attribute attribute, const Scope& scope) {
  std::string& text = attribute.value;
  if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
    std::optional<Attribute> argument = Parameter(scope, text.substr(1), attribute.where);
    if (argument) argument->name = attribute.name;
    return argument;
  }
  for (size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) throw AssetError(attribute.where, "\"${\" is not closed");
    const auto& argument = Parameter(scope, text.substr(open + 2, close - open - 2), attribute.where);
    if (!argument) return std::nullopt;
    text.replace(open, close - open + 1, argument->value);
    open += argument->value.size();
  }
  attribute.scope = scope.id;
  return attribute;
}

/// The element's attributes over those of its styles, with the parameters filled in. Its children are left out.
Element ResolveAttributes(const Element& element, const Scope& scope) {
  Element resolved{.name = element.name, .text = element.text, .where = element.where};
  const Attribute* styleNames = element.Find("style");
  if (const auto styles = styleNames ? Substitute(*styleNames, scope) : std::nullopt) {
    for (const std::string_view name : Words(styles->value)) {
      for (const Attribute& attribute : BlueprintLibrary::Style(name, styles->where)) resolved.Set(attribute);
    }
  }
  for (const Attribute& attribute : element.attributes) {
    if (&attribute == styleNames) continue;
    if (auto substituted = Substitute(attribute, scope)) resolved.Set(std::move(*substituted));
  }
  return resolved;
}

Element ResolveDeep(const Element& element, const Scope& scope) {
  Element resolved = ResolveAttributes(element, scope);
  for (const Element& child : element.children) resolved.children.push_back(ResolveDeep(child, scope));
  return resolved;
}

std::optional<Attribute> Take(Element& element, std::string_view name) {
  const auto found = std::ranges::find(element.attributes, name, &Attribute::name);
  if (found == element.attributes.end()) return std::nullopt;
  Attribute taken = std::move(*found);
  element.attributes.erase(found);
  return taken;
}

/// Adds a component, or lays it over the inherited one of its class, or of the class that it `replaces`.
void MergeComponent(Blueprint& target, Element component, size_t inheritedCount) {
  const auto replaces = Take(component, "replaces");
  const auto inherited = std::span(target.components).first(inheritedCount);
  const auto found = std::ranges::find(inherited, replaces ? replaces->value : component.name, &Element::name);
  if (found == inherited.end()) {
    if (replaces) throw AssetError(component.where, fmt::format("there is no {} to replace", replaces->value));
    target.components.push_back(std::move(component));
    return;
  }
  found->name = component.name;
  for (Attribute& attribute : component.attributes) found->Set(std::move(attribute));
  std::ranges::move(component.children, std::back_inserter(found->children));
}

class Expander {
 public:
  /// Expands a file's root, taking the arguments for its parameters out of `caller`.
  Blueprint ExpandFile(const Element& root, Element& caller, int depth) {
    if (depth > kDeepestNesting) throw AssetError(root.where, "this template contains itself");
    Scope scope{.id = ++scopeCount, .depth = depth};
    for (const Element& declaration : root.children) {
      if (declaration.name != "Param") continue;
      const std::string name(declaration.Value("name"));
      std::optional<Attribute> value = Take(caller, name);
      if (const Attribute* fallback = declaration.Find("default"); fallback && !value) {
        value = Substitute(*fallback, scope);
      }
      scope.parameters[name] = std::move(value);
    }
    // What this file does not take may be a parameter of the template that its own root is made from.
    return ExpandNode(root, scope, std::exchange(caller.attributes, {}));
  }

 private:
  Blueprint ExpandNode(const Element& element, const Scope& scope, std::vector<Attribute> fromCaller = {}) {
    Element own = ResolveAttributes(element, scope);
    const auto slot = Take(own, "slot");
    for (Attribute& attribute : fromCaller) own.Set(std::move(attribute));
    Blueprint blueprint{.node = {.name = "Node", .where = element.where}};
    if (const auto from = Take(own, "from")) {
      if (!BlueprintLibrary::HasTemplate(from->value)) {
        throw AssetError(from->where, fmt::format("there is no template {}", from->value));
      }
      blueprint = ExpandFile(BlueprintLibrary::TemplateFile(from->value), own, scope.depth + 1);
    }
    blueprint.scopes.push_back(scope.id);
    Apply(blueprint, std::move(own), element, scope);
    if (slot) blueprint.isSlot = slot->value == "true";
    return blueprint;
  }

  /// Lays an element's attributes, components, overrides and children over a node.
  void Apply(Blueprint& target, Element own, const Element& element, const Scope& scope) {
    const int innerScope = target.scopes.front();
    for (Attribute& attribute : own.attributes) target.node.Set(std::move(attribute));

    const size_t inheritedCount = target.components.size();
    std::vector<Blueprint> added;
    for (const Element& child : element.children) {
      if (child.name == "Node") {
        added.push_back(ExpandNode(child, scope));
      } else if (child.name == "Override") {
        Override(target, child, scope);
      } else if (child.name != "Param") {
        MergeComponent(target, ResolveDeep(child, scope), inheritedCount);
      }
    }
    Blueprint* home = element.name == "Override" ? nullptr : FindSlot(target, innerScope);
    if (home && std::ranges::any_of(added, [&](Blueprint& child) { return FindSlot(child, scope.id); })) {
      home->isSlot = false;  // This file offers a slot of its own instead.
    }
    std::ranges::move(added, std::back_inserter((home ? *home : target).children));
  }

  /// The slot that the template at `root` offers. Those of templates that it merely uses lie below their own roots.
  static Blueprint* FindSlot(Blueprint& root, int firstScope) {
    return FindNearest(root, [&](const Blueprint& node) {
      const int writtenIn = node.scopes.back();
      return node.isSlot && (writtenIn == firstScope || std::ranges::count(root.scopes, writtenIn) > 0);
    });
  }

  void Override(Blueprint& root, const Element& element, const Scope& scope) {
    Element own = ResolveAttributes(element, scope);
    const std::string path = Take(own, "node").value_or(Attribute{}).value;
    Blueprint* target = &root;
    for (const std::string& name : Split(path, '/')) {
      const Blueprint* above = target;
      target = FindNearest(*target, [&](const Blueprint& node) { return &node != above && node.Name() == name; });
      if (!target) throw AssetError(element.where, fmt::format("there is no node \"{}\" to override", path));
    }
    Apply(*target, std::move(own), element, scope);
  }

  int scopeCount = 0;
};

void Compact(Element& element) {
  element.attributes.shrink_to_fit();
  element.children.shrink_to_fit();
  for (Element& child : element.children) Compact(child);
}

/// Expansion lets its lists grow as it goes; what it leaves is kept for the whole run, so each is given back its room.
void Compact(Blueprint& blueprint) {
  Compact(blueprint.node);
  blueprint.components.shrink_to_fit();
  for (Element& component : blueprint.components) Compact(component);
  blueprint.children.shrink_to_fit();
  for (Blueprint& child : blueprint.children) Compact(child);
  blueprint.scopes.shrink_to_fit();
}

}  // namespace

Blueprint ExpandBlueprint(const Element& root) {
  Element noArguments;
  Blueprint blueprint = Expander().ExpandFile(root, noArguments, 0);
  Compact(blueprint);
  return blueprint;
}

}  // namespace qm
