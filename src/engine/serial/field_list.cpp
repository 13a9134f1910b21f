#include "engine/serial/field_list.h"

#include <fmt/format.h>

namespace qm {

void FieldList::Field::Read(const FieldSource&, void*) const {
  throw std::invalid_argument("a field of this type can be given only as JSON");
}

void FieldList::Field::Read(const Json&, void*) const { throw std::logic_error("this field has no JSON form"); }

Json FieldList::Field::Write(const void*) const { throw std::logic_error("this field has no JSON form"); }

void FieldList::AddField(std::string_view name, std::shared_ptr<const Field> field) {
  fields.emplace_back(name, std::move(field));
}

void FieldList::AddHandler(std::string_view name, Binder binder) { handlers.emplace_back(name, std::move(binder)); }

void FieldList::AddAfterRead(std::function<void(void*)> step) { afterRead.push_back(std::move(step)); }

void FieldList::AddBase(const FieldList& base, Upcast upcast) { bases.emplace_back(&base, upcast); }

void FieldList::ReadJson(const Json& json, void* object) const {
  ReadMembers(json, object);
  RunAfterRead(object);
}

void FieldList::ReadMembers(const Json& json, void* object) const {
  for (const auto& [base, upcast] : bases) base->ReadMembers(json, upcast(object));
  for (const auto& [name, field] : fields) {
    if (const Json* member = json.Find(name)) field->Read(*member, object);
  }
}

Json FieldList::WriteJson(const void* object) const {
  Json::Members members;
  WriteMembers(const_cast<void*>(object), members);
  return {std::move(members)};
}

void FieldList::WriteMembers(void* object, Json::Members& members) const {
  for (const auto& [base, upcast] : bases) base->WriteMembers(upcast(object), members);
  for (const auto& [name, field] : fields) members.push_back({name, field->Write(object)});
}

void FieldList::ReadMarkup(const Element& element, const Linker* linker, void* object) const {
  const auto read = [&](const std::string& name, const FieldSource& source, const SourceLine& where) {
    try {
      if (ReadNamed(name, source, object)) return;
    } catch (const AssetError&) {
      throw;
    } catch (const std::exception& error) {
      throw AssetError(where, fmt::format("{} of {}: {}", name, element.name, error.what()));
    }
    throw AssetError(where, fmt::format("{} has no field {}", element.name, name));
  };
  for (const Attribute& attribute : element.attributes) {
    read(attribute.name, {attribute.value, nullptr, linker, attribute.scope}, attribute.where);
  }
  for (const Element& child : element.children) read(child.name, {child.text, &child, linker}, child.where);
}

bool FieldList::ReadNamed(std::string_view name, const FieldSource& source, void* object) const {
  for (const auto& [fieldName, field] : fields) {
    if (fieldName != name) continue;
    field->Read(source, object);
    return true;
  }
  return std::ranges::any_of(
      bases, [&](const auto& base) { return base.first->ReadNamed(name, source, base.second(object)); });
}

void FieldList::RunAfterRead(void* object) const {
  for (const auto& [base, upcast] : bases) base->RunAfterRead(upcast(object));
  for (const auto& step : afterRead) step(object);
}

FieldList::Call FieldList::BindHandler(std::string_view name, void* object, const FieldSource* argument) const {
  for (const auto& [handlerName, binder] : handlers) {
    if (handlerName == name) return binder(object, argument);
  }
  for (const auto& [base, upcast] : bases) {
    if (Call call = base->BindHandler(name, upcast(object), argument)) return call;
  }
  return {};
}

}  // namespace qm
