/*
 * Keeps a list of handlers for each tab type, in the order they subscribed, and passes an
 * announcement or a hide request to the handlers of one type. Both walk a reversed copy of the
 * list, so the latest subscriber is called first. Unread mail comes in through a signal connected
 * at start and then takes the same path as other announcements.
 */
#include "alerts/announcement_system_manager.h"

#include "data/data_controller.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(AnnouncementSystemManager);

void AnnouncementSystemManager::OnStart() {
  GetNode().SurviveSceneLoads();
  Data().onUnreadMail.Connect(
      this, [this] { SendAnnouncement({TabAnnouncementType::BattleTab, {ItemTabAnnounceType::mailBoxItemTab}}); });
}

void AnnouncementSystemManager::AddSubcriber(TabAnnouncementType type, const Ref<IAnnouncementHandle>& handle) {
  auto& handles = subcribers[type];
  // Empty references are swept out before the new handler goes in, and one already listed is not
  // added again, so an announcement reaches it once.
  std::erase_if(handles, [](const auto& held) { return !held; });
  if (std::ranges::count(handles, handle) == 0) handles.push_back(handle);
}

void AnnouncementSystemManager::RemoveSubcriber(TabAnnouncementType type, const Ref<IAnnouncementHandle>& handle) {
  std::erase(subcribers[type], handle);
}

void AnnouncementSystemManager::SendAnnouncement(const AnnouncementData& announcement) {
  for (const auto& handle : NewestFirst(announcement.type)) {
    if (handle) handle->Show(announcement);
  }
}

void AnnouncementSystemManager::AnnouncePlant(int classType) {
  using enum ItemTabAnnounceType;
  constexpr std::array kByClass = {FarmPlantItemTab, DpsPlantItemTab, TankPlantItemTab, SupportPlantItemTab};
  // Classes count from 1: class 2 takes entry 1, DpsPlantItemTab, while 0 and 5 stop here.
  if (classType < 1 || classType > std::ssize(kByClass)) return;
  SendAnnouncement({TabAnnouncementType::PlantTab, {kByClass[classType - 1]}});
}

void AnnouncementSystemManager::HideAnnouncement(TabAnnouncementType type) {
  for (const auto& handle : NewestFirst(type)) {
    if (handle) handle->Hide();
  }
}

// Returns a copy, so a handler may subscribe or unsubscribe while it is called without upsetting
// the caller's loop. After A, B and C have subscribed, the result is C, B, A.
std::vector<Ref<IAnnouncementHandle>> AnnouncementSystemManager::NewestFirst(TabAnnouncementType type) {
  const auto& handles = subcribers[type];
  return {handles.rbegin(), handles.rend()};
}

}  // namespace qm
