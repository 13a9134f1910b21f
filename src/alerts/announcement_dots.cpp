/*
 * Keeps the dots for new things in step with flags stored in the preferences. An item's flag is
 * the truth and its icon only a view of it; a tab derives its own dot from the flags of its items.
 * Announcements come in through the tab, which passes them on to the items they name, while hiding
 * starts at an item and goes back to the tabs through the badge manager.
 */
#include "alerts/announcement_dots.h"

#include "alerts/announcement_system_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"

namespace qm {

void FlagAsNew(ItemTabAnnounceType item) { Platform().preferences.SetInt(EnumName(item), 1); }

QM_COMPONENT(AnnouncementItemController);
QM_COMPONENT(AnnouncementTabController);

void AnnouncementItemController::Describe(Schema<AnnouncementItemController>& schema) {
  schema.Field("tabEnum", &AnnouncementItemController::tabEnum)
      .Field("itemEnum", &AnnouncementItemController::itemEnum)
      .Field("announceIcon", &AnnouncementItemController::announceIcon)
      .Field("hideOnEnable", &AnnouncementItemController::hideOnEnable)
      .Handler("Hide", &AnnouncementItemController::Hide);
}

bool AnnouncementItemController::HasAnnounce() const { return Platform().preferences.GetInt(EnumName(itemEnum)) != 0; }

void AnnouncementItemController::Hide() {
  // The flag has to be cleared first, because the tabs read it again during the next call.
  SetFlag(false);
  Badges().HideAnnouncement(tabEnum);
}

void AnnouncementItemController::OnEnable() {
  if (hideOnEnable) {
    Hide();
  } else if (announceIcon && HasAnnounce()) {
    // Picks up a flag that was set while this dot was not in the scene.
    announceIcon->SetActive(true);
  }
}

void AnnouncementItemController::SetFlag(bool flagged) {
  Platform().preferences.SetInt(EnumName(itemEnum), flagged ? 1 : 0);
  // The icon is optional, but the flag is stored in either case.
  if (announceIcon) announceIcon->SetActive(flagged);
}

void AnnouncementTabController::Describe(Schema<AnnouncementTabController>& schema) {
  schema.Field("itemEnum", &AnnouncementTabController::itemEnum)
      .Field("announceIcon", &AnnouncementTabController::announceIcon)
      .Field("announcementItems", &AnnouncementTabController::announcementItems);
}

void AnnouncementTabController::OnCreate() { Badges().AddSubcriber(itemEnum, this); }

void AnnouncementTabController::CheckAnnouncement() {
  if (!announceIcon) return;
  // Asks for the stored flags rather than the icons, so an item without an icon counts too.
  announceIcon->SetActive(std::ranges::any_of(announcementItems, [](const auto& item) { return item->HasAnnounce(); }));
}

void AnnouncementTabController::Show(const AnnouncementData& data) {
  if (announceIcon) announceIcon->SetActive(true);
  for (const auto& item : announcementItems) {
    // An announcement that names only mailBoxItemTab flags that item and leaves the tab's others
    // as they were.
    if (data.HasContainItem(item->Item())) item->Show();
  }
}

}  // namespace qm
