/*
 * Schedules and cancels reminders through the platform's notifications, and holds back calls made
 * before the channels are set up. Sends and cancels both go through WhenReady, which runs a call
 * at once or queues it until SetUp has registered the channels. A reminder is a cancel followed by
 * a schedule under the same id, and the queue keeps that order.
 */
#include "alerts/local_game_notifications_manager.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"

namespace qm {
namespace {

// There is one energy reminder at a time, so its id is fixed. A revival id must differ from it, or
// each reminder would cancel the other.
constexpr int kEnergyNotificationId = 2;
constexpr double kChannelDelay = 0.5;
constexpr double kOpeningReportDelay = 1;

NotificationChannel Channel(const char* id, const char* name, const char* description) {
  return {.id = id, .name = name, .description = description, .vibrationPattern = {0, 100}};
}

std::pair<const char*, const char*> TitleAndBody(LocalGameNotificationType type) {
  switch (type) {
    case LocalGameNotificationType::RevialHero:
      return {"Revived Plant", "Your plant has been revived, keep fighting"};
    case LocalGameNotificationType::Energy:
      return {"Energy full! Let's fight...", "Come back to your team and collect resources"};
    default:
      return {"Notification", "Welcome to Quillmoor"};
  }
}

}  // namespace

QM_COMPONENT(LocalGameNotificationsManager);

// The skin is taken by value because its underscores are erased in place; the caller's string
// stays whole.
std::optional<int> LocalGameNotificationsManager::RevivalNotificationId(std::string skin) {
  std::erase(skin, '_');
  const std::optional<int> id = ParseInt(skin);
  if (!id) Log::Warning("Revival Noti Error!!!");
  return id;
}

void LocalGameNotificationsManager::OnCreate() {
  // A later instance leaves the first in place and does not ask to survive scene loads; the
  // matching test in OnStart keeps it from running SetUp.
  if (instance) return;
  instance = this;
  GetNode().SurviveSceneLoads();
}

void LocalGameNotificationsManager::OnStart() {
  if (instance == this) StartRoutine(SetUp());
}

Routine LocalGameNotificationsManager::SetUp() {
  co_await RealSeconds(kChannelDelay);
  Platform().notifications.Initialize({Channel(kGameChannel, "Default Game Channel", "Generic notifications"),
                                       Channel("news_channel2", "News Channel", "News feed notifications"),
                                       Channel("reminder_channel1", "Reminder Channel", "Reminder notifications")});
  // The flag goes up first and the exchange empties the list, so each held call runs once and
  // whatever is asked from now on bypasses the queue.
  ready = true;
  for (const Action& call : std::exchange(heldCalls, {})) call();

  co_await RealSeconds(kOpeningReportDelay);
  // Nothing is logged when openedFrom is empty. For a reminder, the data is the type's name that
  // Remind stored, so an energy reminder reports "Energy" as its source.
  if (const auto& openedFrom = Platform().notifications.openedFrom) {
    Platform().analytics.LogEvent("track_push_notification", {{"source", openedFrom->data}});
  }
  Platform().notifications.DismissAll();
}

void LocalGameNotificationsManager::SendRevivalHeroNotification(int id, int revivalTime) {
  Remind(LocalGameNotificationType::RevialHero, id, revivalTime);
}

void LocalGameNotificationsManager::SendRefillEnergyNotification(float time) {
  Remind(LocalGameNotificationType::Energy, kEnergyNotificationId, time);
}

// Cancelling under the same id first is what makes a new time replace the old one. The delivery
// time is worked out here and not when a held call runs, so waiting in the queue does not push it
// back: 60 seconds asked for during SetUp still count from the asking.
void LocalGameNotificationsManager::Remind(LocalGameNotificationType type, int id, double seconds) {
  CancelNotification(id);
  SendNotification(
      type, {.id = id, .deliveryTime = Time::UtcNow() + FromSeconds(seconds), .data = std::string(EnumName(type))});
}

void LocalGameNotificationsManager::CancelNotification(int notificationId) {
  WhenReady([notificationId] { Platform().notifications.Cancel(notificationId); });
}

void LocalGameNotificationsManager::SendNotification(LocalGameNotificationType type, const Details& details) {
  const auto [title, body] = TitleAndBody(type);
  // The notification is built in full now and captured by value, since the caller's details may be
  // gone when a held call runs. The delivery time is rounded down to a whole second, so 12:00:05.9
  // becomes 12:00:05.
  const LocalNotification notification{.id = details.id,
                                       .title = title,
                                       .body = body,
                                       .group = details.channelId,
                                       .deliveryTime = std::chrono::floor<std::chrono::seconds>(details.deliveryTime),
                                       .data = details.data,
                                       .smallIcon = details.smallIcon,
                                       .largeIcon = details.largeIcon,
                                       .badgeNumber = details.badgeNumber,
                                       .reschedule = details.reschedule};
  WhenReady([notification] { Platform().notifications.Schedule(notification); });
}

void LocalGameNotificationsManager::WhenReady(Action call) {
  if (ready) {
    call();
  } else {
    heldCalls.push_back(std::move(call));
  }
}

}  // namespace qm
