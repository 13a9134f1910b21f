#pragma once

#include <map>
#include <vector>

#include "alerts/announcement_data.h"
#include "core/singleton.h"

namespace qm {

/// Carries announcements to the tabs that show badges. It lives for the whole run, and forgets a handler with its
/// screen. An announcement for a tab that no loaded screen has is dropped, and flags nothing.
class AnnouncementSystemManager : public Singleton<AnnouncementSystemManager> {
 public:
  void AddSubcriber(TabAnnouncementType type, const Ref<IAnnouncementHandle>& handle);
  void RemoveSubcriber(TabAnnouncementType type, const Ref<IAnnouncementHandle>& handle);
  void RemoveAllSubcriber(TabAnnouncementType type) { subcribers.erase(type); }

  void SendAnnouncement(const AnnouncementData& announcement);
  /// Flags a received plant under its class; an unknown class flags nothing.
  void AnnouncePlant(int classType);
  /// Has every handler of the tab work its dot out again.
  void HideAnnouncement(TabAnnouncementType type);

 private:
  void OnStart() override;
  std::vector<Ref<IAnnouncementHandle>> NewestFirst(TabAnnouncementType type);

  std::map<TabAnnouncementType, std::vector<Ref<IAnnouncementHandle>>> subcribers;
};

inline AnnouncementSystemManager& Badges() { return *AnnouncementSystemManager::Instance(); }

}  // namespace qm
