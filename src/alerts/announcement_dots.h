#pragma once

#include <vector>

#include "alerts/announcement_data.h"
#include "engine/scene/component.h"

namespace qm {

/// Flags a new thing from a scene that shows no dots; its dot is on when the menu is next shown.
void FlagAsNew(ItemTabAnnounceType item);

/// The dot of one kind of new thing. Its flag is a preference, and so outlives a restart.
class AnnouncementItemController : public Component {
 public:
  static void Describe(Schema<AnnouncementItemController>& schema);

  ItemTabAnnounceType Item() const { return itemEnum; }
  bool HasAnnounce() const;
  void Show() { SetFlag(true); }
  /// Clears the flag, and has the tabs look at their items again.
  void Hide();

 private:
  void OnEnable() override;
  void SetFlag(bool flagged);

  TabAnnouncementType tabEnum = TabAnnouncementType::PlantTab;
  ItemTabAnnounceType itemEnum = ItemTabAnnounceType::DpsPlantItemTab;
  Ref<Node> announceIcon;
  /// For the dot on the page that shows the new things: to open the page is to have seen them.
  bool hideOnEnable = false;
};

/// The dot of a tab button, which is on while any of its items is flagged. Announcements reach items only through
/// their tab, so the tab must be active even while their pages are not.
class AnnouncementTabController : public Component, public IAnnouncementHandle {
 public:
  static void Describe(Schema<AnnouncementTabController>& schema);

  void CheckAnnouncement();
  void Show(const AnnouncementData& data) override;
  void Hide() override { CheckAnnouncement(); }

 private:
  void OnCreate() override;
  void OnStart() override { CheckAnnouncement(); }

  TabAnnouncementType itemEnum = TabAnnouncementType::PlantTab;
  Ref<Node> announceIcon;
  std::vector<Ref<AnnouncementItemController>> announcementItems;
};

}  // namespace qm
