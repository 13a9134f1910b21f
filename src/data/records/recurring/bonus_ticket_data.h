#pragma once

#include "data/records/items/rewards.h"

namespace qm {

/// The ranks of the bonus cards, lowest first. The server's types are these names.
enum class BonusTicketType { bronze, gold, platinum, herald, ruby, diamond };

/// The card that runs.
struct CurrentBonusTicket {
  static void Describe(Schema<CurrentBonusTicket>& schema);

  std::string type;
  /// None runs at 0 or less.
  int remainDay = 0;
};

/// One rank of bonus card, and how many of it the player owns.
struct BonusTicket {
  static void Describe(Schema<BonusTicket>& schema);

  std::string type;
  std::string description;
  int amount = 0;
  std::vector<TypeAmountData> rewards;
};

/// The cards in their order of display, and the running one, which may be absent.
struct BonusTicketDatas {
  static void Describe(Schema<BonusTicketDatas>& schema);

  std::shared_ptr<CurrentBonusTicket> current;
  RecordList<BonusTicket> cards;
};

/// The answer to using a card.
struct BonusTicketExpiryDateData {
  static void Describe(Schema<BonusTicketExpiryDateData>& schema);

  int maxDay = 0;
  int remainDay = 0;
};

}  // namespace qm
