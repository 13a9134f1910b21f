#pragma once

#include <string_view>

#include "data/records/record_list.h"

namespace qm {

/// The names are what the server and the text keys call the arena's modes.
enum class PvpModeEnum { pvp_free = 1, pvp_rare = 3, pvp_mythic = 4, pvp_legend = 5 };

/// The first two both serve the free mode.
struct PvpTicketData {
  static void Describe(Schema<PvpTicketData>& schema);

  int freeTicket = 0;
  int ticket = 0;
  int rareTicket = 0;
  int mythicTicket = 0;
  int legendTicket = 0;
};

struct PvpModes {
  static void Describe(Schema<PvpModes>& schema);

  std::string type;
  int season = 0;
};

/// The arena's modes and the player's tickets for them.
struct PvpModeData {
  static void Describe(Schema<PvpModeData>& schema);

  /// Null when there is no such mode.
  std::shared_ptr<PvpModes> GetMode(std::string_view type) const;

  void AddTicket(int quantity) { tickets.ticket += quantity; }
  void AddRareTicket(int quantity) { tickets.rareTicket += quantity; }
  void AddMythicTicket(int quantity) { tickets.mythicTicket += quantity; }
  void AddLegendTicket(int quantity) { tickets.legendTicket += quantity; }

  PvpTicketData tickets;
  RecordList<PvpModes> modes;
};

}  // namespace qm
