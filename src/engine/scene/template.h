#pragma once

#include "engine/scene/component.h"

namespace qm {

struct FieldSource;

/// Names a file of templates/, from which any number of copies can be made. Cheap to copy; may be unset.
class Template {
 public:
  Template() = default;
  explicit Template(std::string id) : id(std::move(id)) {}

  /// Every template below a folder of templates/, by id.
  static std::vector<Template> AllIn(std::string_view folder);

  explicit operator bool() const { return !id.empty(); }
  const std::string& Id() const { return id; }
  auto operator<=>(const Template&) const = default;

  /// Makes a copy as the parent's last child, placed as the file says. `prepare` sees it before its create and enable
  /// callbacks, which run inside this call. Throws AssetError.
  Ref<Node> Instantiate(const NodeRef& parent, const std::function<void(Node&)>& prepare = {}) const;
  /// The same, for the copy's component of that type.
  template <class T>
  Ref<T> Instantiate(const NodeRef& parent) const {
    return Instantiate(parent)->Get<T>();
  }

  /// A copy that is never activated, for reading the values that the file configures.
  const Node& Prototype() const;

 private:
  std::string id;
};

/// The template's id; the empty text leaves it unset.
void ReadField(const FieldSource& source, Template& value);

}  // namespace qm
