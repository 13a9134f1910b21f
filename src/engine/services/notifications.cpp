/*
 * Keeps the pending notifications in a map and mirrors that map to one JSON file. The constructor
 * loads the file, and Schedule and Cancel rewrite it whole after a change. Update takes what is
 * due out of the map through Cancel, adds it to the shown list and calls onDelivered. The shown
 * list lives in memory only, so a delivered notification is gone from the next run.
 */
#include "engine/services/notifications.h"

#include "engine/services/notify.h"
#include "engine/services/stored_json.h"

namespace qm {
namespace {

constexpr char kFile[] = "notifications.json";

nlohmann::json Encode(const LocalNotification& notification) {
  nlohmann::json entry = {{"id", notification.id},
                          {"title", notification.title},
                          {"body", notification.body},
                          {"group", notification.group},
                          {"deliveryTime", notification.deliveryTime.time_since_epoch().count()},
                          {"data", notification.data},
                          {"smallIcon", notification.smallIcon},
                          {"largeIcon", notification.largeIcon},
                          {"reschedule", notification.reschedule}};
  // Written only when set, so that after a reload "no badge number" stays distinct from a badge
  // number of 0.
  if (notification.badgeNumber) entry["badgeNumber"] = *notification.badgeNumber;
  return entry;
}

// A field that is missing or has the wrong type throws a JSON exception here. The constructor
// catches it for each entry, so one bad entry is lost and the others still load.
LocalNotification Decode(const nlohmann::json& entry) {
  LocalNotification notification{
      .id = entry.at("id"),
      .title = entry.at("title"),
      .body = entry.at("body"),
      .group = entry.at("group"),
      .deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(entry.at("deliveryTime").get<std::int64_t>())),
      .data = entry.at("data"),
      .smallIcon = entry.at("smallIcon"),
      .largeIcon = entry.at("largeIcon"),
      .reschedule = entry.at("reschedule")};
  if (entry.contains("badgeNumber")) notification.badgeNumber = entry.at("badgeNumber").get<int>();
  return notification;
}

}  // namespace

Notifications::Notifications(DataFolder& files) : files(files) {
  for (const nlohmann::json& entry : ReadStoredObject(files, kFile)) {
    try {
      const LocalNotification notification = Decode(entry);
      // The id inside the entry decides the place in the map; the key it was stored under is not
      // read.
      scheduled[notification.id] = notification;
    } catch (const nlohmann::json::exception&) {
      Log::Warning("A garbled notification is dropped");
    }
  }
}

void Notifications::Schedule(const LocalNotification& notification) {
  scheduled[notification.id] = notification;
  Store();
}

void Notifications::Cancel(int id) {
  // An unknown id changes nothing and so causes no write.
  if (scheduled.erase(id) > 0) Store();
}

void Notifications::Update(std::chrono::sys_seconds utcNow) {
  // The due ones are copied out first: Cancel erases from the map, which would break a loop that
  // is still walking it. They come in order of id, not of time: if 3 fell due at 12:00 and 7 at
  // 11:00, 3 is still delivered first.
  std::vector<LocalNotification> due;
  for (const auto& [id, notification] : scheduled) {
    if (notification.deliveryTime <= utcNow) due.push_back(notification);
  }
  for (const LocalNotification& notification : due) {
    // Cancelled before the callback runs, so a callback that schedules the same id again keeps its
    // new entry.
    Cancel(notification.id);
    shown.push_back(notification);
    Notify(onDelivered, notification);
  }
}

void Notifications::Store() {
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [id, notification] : scheduled) stored[std::to_string(id)] = Encode(notification);
  files.Store(kFile, JsonLine(stored));
}

}  // namespace qm
