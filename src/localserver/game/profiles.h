#pragma once

#include <string_view>

#include "localserver/game/player.h"
#include "localserver/game/tables.h"

namespace qm::localserver {

/// The profile with which every player starts. It alone has no e-mail address.
inline constexpr std::string_view kGuestProfile = "guest";

/// The state that the profile table holds under a name. Throws for an unknown one.
Player MakePlayer(const Tables& tables, std::string_view profile, Time now);

}  // namespace qm::localserver
