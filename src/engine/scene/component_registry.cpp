/*
 * Keeps component classes by name: Add fills the map during registration and Named searches it.
 */
#include "engine/scene/component_registry.h"

#include <map>

namespace qm {
namespace {

// Made on first use, so that static initialisers in other source files find it ready. The keys are
// views, so the names must outlive the map.
auto& Classes() {
  static std::map<std::string_view, ComponentClass> classes;
  return classes;
}

}  // namespace

const ComponentClass* ComponentClass::Named(std::string_view name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : &found->second;
}

bool ComponentClass::Add(std::string_view name, const ComponentClass& componentClass) {
  if (!Classes().emplace(name, componentClass).second) {
    throw std::logic_error(fmt::format("two component classes are called {}", name));
  }
  return true;
}

}  // namespace qm
