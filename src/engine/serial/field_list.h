#pragma once

#include "engine/serial/json.h"
#include "engine/serial/markup_codec.h"

namespace qm {

/// The fields and handlers of one class, with their types forgotten. `Schema` fills it; the JSON reader and writer and
/// the scene loader walk it.
class FieldList {
 public:
  class Field {
   public:
    virtual ~Field() = default;
    virtual void Read(const FieldSource& source, void* object) const;
    virtual void Read(const Json& json, void* object) const;
    virtual Json Write(const void* object) const;
  };

  using Call = std::function<void(const std::any& eventValue)>;
  /// Makes the call of a handler on an object, with the argument that the scene file gave, if it gave one.
  using Binder = std::function<Call(void* object, const FieldSource* argument)>;
  using Upcast = void* (*)(void*);

  void AddField(std::string_view name, std::shared_ptr<const Field> field);
  void AddHandler(std::string_view name, Binder binder);
  void AddAfterRead(std::function<void(void*)> step);
  /// A base class's fields come before the class's own.
  void AddBase(const FieldList& base, Upcast upcast);

  void ReadJson(const Json& json, void* object) const;
  Json WriteJson(const void* object) const;

  /// Reads the element's attributes and children, and throws AssetError for one that is unknown or malformed.
  void ReadMarkup(const Element& element, const Linker* linker, void* object) const;
  void RunAfterRead(void* object) const;
  /// Empty when the class has no such handler.
  Call BindHandler(std::string_view name, void* object, const FieldSource* argument) const;

 private:
  void ReadMembers(const Json& json, void* object) const;
  void WriteMembers(void* object, Json::Members& members) const;
  bool ReadNamed(std::string_view name, const FieldSource& source, void* object) const;

  std::vector<std::pair<const FieldList*, Upcast>> bases;
  std::vector<std::pair<std::string, std::shared_ptr<const Field>>> fields;
  std::vector<std::pair<std::string, Binder>> handlers;
  std::vector<std::function<void(void*)>> afterRead;
};

}  // namespace qm
