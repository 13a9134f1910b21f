#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/animation/keyframes.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/serial/markup.h"

namespace qm {

/// A handler that a scene file named, bound to its component.
struct BoundHandler {
  Ref<Object> owner;
  std::function<void(const std::any& eventValue)> call;
};

/// Finds what a scene file names. Its operations throw std::invalid_argument for what is not there.
class Linker {
 public:
  /// The node "#name" and its components.
  virtual std::vector<Object*> Objects(std::string_view reference, int scope) const = 0;
  /// The reference itself or, for "#row/*", one for each child.
  virtual std::vector<std::string> Expand(std::string_view reference, int scope) const = 0;
  virtual std::vector<BoundHandler> Handlers(std::string_view calls, int scope) const = 0;

 protected:
  ~Linker() = default;
};

/// What a scene file gives for one field: an attribute's text, or a child element of the field's name.
struct FieldSource {
  std::string_view text;
  const Element* element = nullptr;
  const Linker* linker = nullptr;
  int scope = 0;

  /// The same source with a piece of its text.
  FieldSource With(std::string_view piece) const { return {piece, nullptr, linker, scope}; }
  /// A list's items: separated by semicolons if there are any, else by white space.
  std::vector<std::string> Items() const;
  /// Throws std::invalid_argument: "<text>" is not <expected>. The loader adds the file and line.
  [[noreturn]] void Fail(std::string_view expected) const;
};

// A type can stand in a scene file when there is a ReadField for it.

void ReadField(const FieldSource& source, bool& value);
void ReadField(const FieldSource& source, int& value);
void ReadField(const FieldSource& source, float& value);
void ReadField(const FieldSource& source, std::string& value);
/// "x y", or one number for both.
void ReadField(const FieldSource& source, Vec2& value);
/// "x y" or "x y z".
void ReadField(const FieldSource& source, Vec3& value);
void ReadField(const FieldSource& source, Color& value);
/// "left top right bottom", "sides ends" or one number for all.
void ReadField(const FieldSource& source, Insets& value);
void ReadField(const FieldSource& source, Keyframes& value);

template <class T>
concept MarkupField = requires(const FieldSource& source, T& value) { ReadField(source, value); };

namespace detail {
int ReadMemberIndex(const FieldSource& source, std::span<const std::string_view> names);
}

/// A member's name, whatever its case and hyphens: "top-left" is TopLeft.
template <class Enum>
  requires std::is_enum_v<Enum>
void ReadField(const FieldSource& source, Enum& value) {
  value = static_cast<Enum>(detail::ReadMemberIndex(source, detail::kMemberNames<Enum>));
}

/// "#name": that node, or its component of this type. The empty text leaves it unset.
template <class T>
void ReadField(const FieldSource& source, Ref<T>& value) {
  value = nullptr;
  if (source.text.empty()) return;
  for (Object* object : source.linker->Objects(source.text, source.scope)) {
    if ((value = Ref<T>::Cast(object))) return;
  }
  source.Fail("a node with the component that this field needs");
}

/// "OnClickClose", "OnClickShop(3)" or "#menu.OnClickShop(3)"; several are separated by semicolons.
template <class... Args>
void ReadField(const FieldSource& source, Signal<Args...>& signal) {
  for (BoundHandler& handler : source.linker->Handlers(source.text, source.scope)) {
    signal.Connect(handler.owner, [call = std::move(handler.call)]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Args) == 1) {
        call(std::any(args...));
      } else {
        call({});
      }
    });
  }
}

template <MarkupField T>
void ReadField(const FieldSource& source, std::optional<T>& value) {
  ReadField(source, value.emplace());
}

template <MarkupField T>
void ReadField(const FieldSource& source, std::shared_ptr<T>& value) {
  ReadField(source, *(value = std::make_shared<T>()));
}

/// An attribute gives the whole list; each child element adds one item.
template <MarkupField T>
void ReadField(const FieldSource& source, std::vector<T>& value) {
  const auto add = [&](const FieldSource& from) {
    T item{};
    ReadField(from, item);
    value.push_back(std::move(item));
  };
  if (source.element) return add(source);
  value.clear();
  for (const std::string& item : source.Items()) add(source.With(item));
}

}  // namespace qm
