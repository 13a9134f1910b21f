#pragma once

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

}  // namespace qm
