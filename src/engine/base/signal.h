#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace qm {

using Action = std::function<void()>;

/// An event with any number of listeners, called in the order in which they connected. A listener ends with its owner.
/// One that connects during an emission waits for the next; one that disconnects during it is not called.
///
///     skeleton->onEvent.Connect(this, &PlantController::OnEvent);
template <class... Args>
class Signal {
 public:
  void Connect(Ref<Object> owner, std::function<void(Args...)> call) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    listeners.push_back(std::make_shared<Listener>(std::move(owner), std::move(call)));
  }
  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Connect(Owner* owner, Method method) {
    Connect(Ref<Object>(owner), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every listener of that owner.
  void Disconnect(const Object* owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == owner) listener->owner = nullptr;
    }
  }
  void Clear() {
    for (const auto& listener : std::exchange(listeners, {})) listener->owner = nullptr;
  }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners)) {
      if (listener->owner) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Ref<Object> owner;
    std::function<void(Args...)> call;
  };
  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace qm
