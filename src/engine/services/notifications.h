#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/data_folder.h"

namespace qm {

struct NotificationChannel {
  std::string id, name, description;
  bool popup = true;
  bool showsBadge = true;
  bool showsLights = false;
  bool highPriority = false;
  bool publicOnLockScreen = true;
  /// Milliseconds of stillness and of vibration, by turns.
  std::vector<int> vibrationPattern;
};

struct LocalNotification {
  int id = 0;
  std::string title, body;
  /// The id of its channel.
  std::string group;
  std::chrono::sys_seconds deliveryTime;
  std::string data;
  std::string smallIcon, largeIcon;
  std::optional<int> badgeNumber;
  bool reschedule = false;

  bool operator==(const LocalNotification&) const = default;
};

/// Reminders for later. The desktop keeps the schedule in the data folder and displays nothing: one that falls due,
/// in this run or between runs, moves to the shown ones.
class Notifications {
 public:
  explicit Notifications(DataFolder& files);

  std::function<void(const LocalNotification&)> onDelivered;
  /// The notification that the player opened the application from.
  std::optional<LocalNotification> openedFrom;

  void Initialize(std::vector<NotificationChannel> value) { channels = std::move(value); }
  const std::vector<NotificationChannel>& Channels() const { return channels; }

  /// Replaces a pending one with the same id.
  void Schedule(const LocalNotification& notification);
  void Cancel(int id);
  const std::map<int, LocalNotification>& Scheduled() const { return scheduled; }

  const std::vector<LocalNotification>& Shown() const { return shown; }
  void DismissAll() { shown.clear(); }

  void Update(std::chrono::sys_seconds utcNow);

 private:
  void Store();

  DataFolder& files;
  std::vector<NotificationChannel> channels;
  std::map<int, LocalNotification> scheduled;
  std::vector<LocalNotification> shown;
};

}  // namespace qm
