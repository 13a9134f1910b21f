/*
 * Keeps a list of subscribers for each topic and calls them directly, while handlers may change
 * that list.
 */
#include "core/message_manager.h"

#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(MessageManager);

void MessageManager::AddSubcriber(ObserverMessageType type, const Ref<IMessageHandle>& handle) {
  auto& list = subcribers[type];
  // Destroyed subscribers are dropped here, when their topic next gains one.
  std::erase_if(list, [](const auto& subscriber) { return !subscriber; });
  if (std::ranges::find(list, handle) == list.end()) list.push_back(handle);
}

void MessageManager::RemoveSubcriber(ObserverMessageType type, const Ref<IMessageHandle>& handle) {
  std::erase(subcribers[type], handle);
}

void MessageManager::SendMessage(const Message& message) {
  const auto& list = subcribers[message.type];
  // Handlers may add or remove subscribers, so the loop walks a copy and checks the live list.
  const std::vector addressed = list;
  for (size_t i = addressed.size(); i-- > 0;) {
    const auto& subscriber = addressed[i];
    // Spares the search while no removal has shifted the list.
    const bool inPlace = i < list.size() && list[i] == subscriber;
    if (subscriber && (inPlace || std::ranges::find(list, subscriber) != list.end())) subscriber->Handle(message);
  }
}

}  // namespace qm
