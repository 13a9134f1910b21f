#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/serial/schema.h"

namespace qm {

/// A component class as scene files know it.
struct ComponentClass {
  std::unique_ptr<Component> (*make)();
  const FieldList& (*fields)();
  /// The component as the object that `fields` reads into.
  void* (*self)(Component&);

  /// Null for an unknown name.
  static const ComponentClass* Named(std::string_view name);

  template <std::derived_from<Component> T>
  static bool Register(std::string_view name) {
    return Add(name, {.make = [] { return std::unique_ptr<Component>(new T); },
                      .fields = &FieldsOf<T>,
                      .self = [](Component& component) -> void* { return &static_cast<T&>(component); }});
  }

 private:
  static bool Add(std::string_view name, const ComponentClass& componentClass);
};

}  // namespace qm

/// Lets scene files name a component class. Stands once, in the class's source file, inside its namespace.
#define QM_COMPONENT(Class) \
  [[maybe_unused]] static const bool kRegistered##Class = ::qm::ComponentClass::Register<Class>(#Class)
