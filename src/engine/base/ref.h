#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace qm {

namespace detail {

/// What is left of an object for as long as handles to it remain.
struct Lifeline {
  int holders = 1;
  bool destroyed = false;
  bool freed = false;

  void Release() {
    if (--holders == 0) delete this;
  }
};

[[noreturn]] void ThrowDeadRef();

}  // namespace detail

/// Anything that a `Ref` can name: nodes, components, and plain objects that own subscriptions.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// A destroyed node or component stays in memory, harmless to touch, while one of its tasks awaits an answer.
  bool IsDestroyed() const { return lifeline->destroyed; }

 protected:
  void MarkDestroyed() { lifeline->destroyed = true; }

 private:
  template <class>
  friend class Ref;
  detail::Lifeline* lifeline = new detail::Lifeline;
};

/// A weak handle. It tests false once its target is destroyed, and throws rather than dangles. `T` is an `Object`, or
/// an interface that the object implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : Ref(object, object ? object->Object::lifeline : nullptr) {}
  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Peek(), other.lifeline) {}

  Ref(const Ref& other) : Ref(other.target, other.lifeline) {}
  Ref(Ref&& other) noexcept : target(std::exchange(other.target, {})), lifeline(std::exchange(other.lifeline, {})) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target, other.target);
    std::swap(lifeline, other.lifeline);
    return *this;
  }
  ~Ref() {
    if (lifeline) lifeline->Release();
  }

  /// The object as a `T`, or nothing when it is not one.
  static Ref Cast(Object* object) { return object ? Ref(dynamic_cast<T*>(object), object->lifeline) : Ref(); }
  /// The target as a `U`, or nothing when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Peek()), lifeline);
  }

  explicit operator bool() const { return lifeline && !lifeline->destroyed; }
  /// Null once the target is destroyed. Not to be kept across a frame or a wait.
  T* Get() const { return *this ? target : nullptr; }
  /// Like Get, but a destroyed target that is still in memory counts too.
  T* Peek() const { return Reachable() ? target : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Reachable()) detail::ThrowDeadRef();
    return target;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return lifeline == other.lifeline || (!*this && !other);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  Ref(T* target, detail::Lifeline* line) : target(target), lifeline(target ? line : nullptr) {
    if (lifeline) ++lifeline->holders;
  }
  bool Reachable() const { return lifeline && !lifeline->freed; }

  T* target = nullptr;
  detail::Lifeline* lifeline = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace qm
