#pragma once

#include <any>
#include <map>

#include "core/observer_message_type.h"
#include "core/singleton.h"

namespace qm {

/// One notice on the bus: `Message(ObserverMessageType::OnSelectLevel, {chapter, level})`.
struct Message {
  explicit Message(ObserverMessageType type, std::vector<std::any> data = {}) : type(type), data(std::move(data)) {}

  /// The datum at that position, which must be of exactly that type.
  template <class T>
  const T& Get(size_t index) const {
    return std::any_cast<const T&>(data.at(index));
  }
  /// The same for a topic whose data vary; null when there is no such datum.
  template <class T>
  const T* Find(size_t index) const {
    return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
  }

  ObserverMessageType type;
  std::vector<std::any> data;
};

class IMessageHandle {
 public:
  virtual void Handle(const Message& message) = 0;

 protected:
  ~IMessageHandle() = default;
};

/// Carries notices between objects that do not know each other. There is one for the whole run, and a subscription ends
/// by itself when its subscriber is destroyed.
class MessageManager : public PersistentSingleton<MessageManager> {
 public:
  /// Subscribing twice is subscribing once.
  void AddSubcriber(ObserverMessageType type, const Ref<IMessageHandle>& handle);
  void RemoveSubcriber(ObserverMessageType type, const Ref<IMessageHandle>& handle);
  void RemoveAllSubcriber(ObserverMessageType type) { subcribers[type].clear(); }

  /// Delivers inside this call, from the last subscriber to the first. One that subscribes meanwhile is not called, nor
  /// is one that has been removed. A subscriber's exception ends the delivery and reaches the sender.
  void SendMessage(const Message& message);
  void SendMessage(ObserverMessageType type, std::vector<std::any> data = {}) {
    SendMessage(Message(type, std::move(data)));
  }

 private:
  std::map<ObserverMessageType, std::vector<Ref<IMessageHandle>>> subcribers;
};

inline MessageManager& Bus() { return *MessageManager::Instance(); }

}  // namespace qm
