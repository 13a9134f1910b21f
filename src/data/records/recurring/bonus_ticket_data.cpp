/*
 * Registers the bonus card records: `BonusTicketDatas` gathers the cards and the running one,
 * while `BonusTicketExpiryDateData` stands apart as the answer to using a card.
 */
#include "data/records/recurring/bonus_ticket_data.h"

#include "engine/serial/schema.h"

namespace qm {

void CurrentBonusTicket::Describe(Schema<CurrentBonusTicket>& schema) {
  schema.Field("type", &CurrentBonusTicket::type).Field("remainDay", &CurrentBonusTicket::remainDay);
}

void BonusTicket::Describe(Schema<BonusTicket>& schema) {
  schema.Field("type", &BonusTicket::type)
      .Field("description", &BonusTicket::description)
      .Field("amount", &BonusTicket::amount)
      .Field("rewards", &BonusTicket::rewards);
}

void BonusTicketDatas::Describe(Schema<BonusTicketDatas>& schema) {
  // `current` is a shared pointer that may be null, so test it before reading its `remainDay`.
  schema.Field("current", &BonusTicketDatas::current).Field("cards", &BonusTicketDatas::cards);
}

void BonusTicketExpiryDateData::Describe(Schema<BonusTicketExpiryDateData>& schema) {
  schema.Field("maxDay", &BonusTicketExpiryDateData::maxDay).Field("remainDay", &BonusTicketExpiryDateData::remainDay);
}

}  // namespace qm
