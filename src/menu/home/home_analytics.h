#pragma once

#include "engine/base/date_time.h"

// What the home screen tells the analytics. The preferences remember what was sent from this device.

namespace qm {

struct UserData;

/// Sends the frontier chapter when it has changed.
void SetChapterProperty(int nextChapter);
/// Sends the whole days since the first start whenever they have grown, and on how many days that has happened.
void SetRetentionProperty(DateTime utcNow);
/// Counts the player as active today, by the kind of account.
void TrackingDAU(const UserData& user);

}  // namespace qm
