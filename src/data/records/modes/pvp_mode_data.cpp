/*
 * Ties the arena's modes and tickets to their serial keys, and looks a mode up by its type text.
 */
#include "data/records/modes/pvp_mode_data.h"

#include <algorithm>

#include "engine/serial/schema.h"

namespace qm {

void PvpTicketData::Describe(Schema<PvpTicketData>& schema) {
  schema.Field("free_ticket", &PvpTicketData::freeTicket)
      .Field("ticket", &PvpTicketData::ticket)
      .Field("rare_ticket", &PvpTicketData::rareTicket)
      .Field("mythic_ticket", &PvpTicketData::mythicTicket)
      .Field("legend_ticket", &PvpTicketData::legendTicket);
}

void PvpModes::Describe(Schema<PvpModes>& schema) {
  schema.Field("type", &PvpModes::type).Field("season", &PvpModes::season);
}

void PvpModeData::Describe(Schema<PvpModeData>& schema) {
  schema.Field("tickets", &PvpModeData::tickets).Field("modes", &PvpModeData::modes);
}

std::shared_ptr<PvpModes> PvpModeData::GetMode(std::string_view type) const {
  // The projection reads type through each shared pointer, so no entry may be null. The match is
  // exact, case included, and the first of several equal types wins.
  const auto found = std::ranges::find(modes, type, &PvpModes::type);
  return found == modes.end() ? nullptr : *found;
}

}  // namespace qm
