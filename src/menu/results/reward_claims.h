#pragma once

#include <optional>

#include "alerts/announcement_data.h"

namespace qm {

struct TypeValueData;

/// Shows how many spins of the lucky wheel the player holds.
class LuckyWheelTicketCounter {
 public:
  virtual void UpdateTicket() = 0;

 protected:
  ~LuckyWheelTicketCounter() = default;
};

/// Brings the caches, the top bar and the badges up to date with a reward that the server has already credited. What
/// the client cannot work out itself is fetched anew, and an unknown type changes nothing.
void BookReward(const TypeValueData& entry, int multiple);

/// The part of a reward that only the caches hold, for any scene: a plant, the arena's and the lucky wheel's tickets,
/// stored items and chests, and a fresh load of the orbs or the crystals. It needs no menu, raises no badge, and leaves
/// currencies and egg pieces to its caller. Gives the page of the storage that the reward went to, if any.
std::optional<ItemTabAnnounceType> BookInCaches(const TypeValueData& entry, int quantity);

}  // namespace qm
