#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/services/notifications.h"

namespace qm {

/// A member's name travels with the notification and comes back in analytics, so the spellings must stay.
enum class LocalGameNotificationType { None, RevialHero, Energy };

/// Reminds the player, outside the game, that a plant has revived or that the energy is full. The first one created
/// lives for the whole run. What it is asked before its channels exist is done, in order, as soon as they do.
class LocalGameNotificationsManager : public Component {
 public:
  static constexpr char kGameChannel[] = "game_channel0";

  /// Everything about a notification but its texts, which follow from its type.
  struct Details {
    int id = 0;
    DateTime deliveryTime;
    std::string data;
    std::optional<int> badgeNumber;
    bool reschedule = false;
    std::string channelId = kGameChannel;
    std::string smallIcon = "icon_small";
    std::string largeIcon = "icon_big";
  };

  static Ref<LocalGameNotificationsManager> Instance() { return instance; }

  /// The id of a plant's reminder: 1011 for the skin "101_1". Nothing, and a warning, when the skin is no number.
  static std::optional<int> RevivalNotificationId(std::string skin);

  // These two take seconds from now, and replace the pending reminder of the same plant, or of the energy.
  void SendRevivalHeroNotification(int id, int revivalTime);
  void SendRefillEnergyNotification(float time);
  void CancelNotification(int notificationId);
  void SendNotification(LocalGameNotificationType type, const Details& details);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine SetUp();
  void Remind(LocalGameNotificationType type, int id, double seconds);
  void WhenReady(Action call);

  static inline Ref<LocalGameNotificationsManager> instance;
  bool ready = false;
  std::vector<Action> heldCalls;
};

inline LocalGameNotificationsManager& Reminders() { return *LocalGameNotificationsManager::Instance(); }

}  // namespace qm
