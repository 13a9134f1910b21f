#include "localserver/game/profiles.h"

#include <fmt/format.h>

#include "localserver/game/growth.h"

namespace qm::localserver {

Player MakePlayer(const Tables& tables, std::string_view profile, Time now) {
  if (!tables.profiles.contains(profile)) throw std::invalid_argument(fmt::format("No profile is called {}", profile));
  Json state = tables.profiles.at(kGuestProfile);
  state.update(tables.profiles.at(profile));
  auto player = state.get<Player>();
  // So that the calendar does not open by itself over a player who is prepared for something else.
  if (state.value("calendarClaimedToday", false)) player.round.calendar = {.claims = 1, .lastClaimDay = now / kDay};
  for (Plant& plant : player.plants) SetHealth(plant, plant.health, now, tables.config);
  player.CatchUp(now);
  return player;
}

}  // namespace qm::localserver
