#pragma once

#include "tools/driver/session.h"

namespace qm::driver {

/// Does what the menu does before a battle: loads the player's data and has the server start the level with the stored
/// lineup. A game that is not running is launched without its splash.
void StartLevel(Session& session, int chapter, int level);

/// Loads the battle of the level that was started, and waits for the loading screen to go.
void EnterBattle(Session& session);

/// Does what the arena's lobby and matching screen do: loads the player's data and the mode's lobby, and has the server
/// find a match with the stored lineup, which spends a ticket.
void FindArenaMatch(Session& session, const std::string& mode);

/// Loads the match that was found, past the versus screen, and waits for the loading screen to go.
void EnterMatch(Session& session);

/// Both of the above.
void StartMatch(Session& session, const std::string& mode);

/// Does what the lobby's find-match button does in the menu: loads the mode's lobby and opens the search for an
/// opponent with its lineup.
void FindMatch(Session& session, const std::string& mode);

}  // namespace qm::driver
