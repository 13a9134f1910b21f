/*
 * Sorts a reward by its type string and applies it where the client keeps such things. BookReward
 * is the full path for the menu: it handles plants, currencies and egg pieces itself and leaves
 * the rest to BookInCaches, which other scenes can call alone. The booking helpers each ignore
 * types they don't know, so they can be run one after another. The storage page that comes back
 * decides whether a badge is raised.
 */
#include "menu/results/reward_claims.h"

#include <algorithm>
#include <array>
#include <optional>

#include "alerts/announcement_system_manager.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/pvp_level_data_controller.h"
#include "data/records/items/rewards.h"
#include "engine/scene/scenes.h"
#include "menu/shell/mng_menu.h"

namespace qm {
namespace {

using Names = std::initializer_list<std::string_view>;

bool IsOneOf(std::string_view type, Names names) { return std::ranges::count(names, type) > 0; }

/// "DPiece1" to "SSPiece4".
bool IsEggPiece(std::string_view type) {
  // The last character must be a digit from 1 to 4, and what is left must match a whole name:
  // "SSPiece4" becomes "SSPiece", while "SSPiece5" and "SSPiece" itself fail.
  if (type.empty() || type.back() < '1' || type.back() > '4') return false;
  type.remove_suffix(1);
  return IsOneOf(type, {"SSPiece", "SPiece", "APiece", "BPiece", "CPiece", "DPiece"});
}

/// The plant's class, or none for an entry without a plant.
std::optional<int> BookPlant(const TypeValueData& entry) {
  const auto* hero = dynamic_cast<const HeroRewardTypeData*>(&entry);
  if (!hero || !hero->plantData) return std::nullopt;
  Database().AddPlant(hero->plantData);
  return hero->plantData->classType;
}

/// The top bar counts up from the stored balance, so it is told first.
void BookCurrency(std::string_view type, float value) {
  const int whole = static_cast<int>(value);
  if (type == "gold") {
    Menu().IncreaseGold(whole);
    User().SetGold(User().Gold() + whole);
  } else if (type == "gem") {
    Menu().IncreaseGem(whole);
    User().gem += whole;
  } else if (type == "gmoxa") {
    // Takes the value with its fraction, where the other currencies take whole numbers.
    Menu().IncreaseGMoxa(value);
    User().gmoxa += value;
  } else if (type == "energy") {
    Menu().IncreaseEnergy(whole);
    Database().energyData->SetEnergy(Database().energyData->Energy() + whole);
  }
}

struct ArenaTicket {
  std::string_view type;
  void (PvpModeData::*add)(int quantity);
};

// Serves twice: BookTicket finds the function to call here, and BookReward tests against it
// whether the menu's ticket display needs a refresh. A new arena ticket needs only a row.
constexpr std::array kArenaTickets{
    ArenaTicket{"pvpticket", &PvpModeData::AddTicket},
    ArenaTicket{"pvp_rare_ticket", &PvpModeData::AddRareTicket},
    ArenaTicket{"pvp_mythic_ticket", &PvpModeData::AddMythicTicket},
    ArenaTicket{"pvp_legend_ticket", &PvpModeData::AddLegendTicket},
};

void BookTicket(std::string_view type, int quantity) {
  if (type == "gachaticket") {
    Data().AddLuckeyWheelTicket(quantity);
    // The scene may have no counter; the new count is then in the data alone.
    if (const auto counter = FindFirst<LuckyWheelTicketCounter>()) counter->UpdateTicket();
  } else if (const auto* ticket = std::ranges::find(kArenaTickets, type, &ArenaTicket::type);
             ticket != kArenaTickets.end()) {
    std::invoke(ticket->add, PvpLevels().modeData, quantity);
  }
}

/// Gives the page of the storage that holds the type, if one does.
std::optional<ItemTabAnnounceType> BookStored(std::string_view type, int quantity) {
  using enum ItemTabAnnounceType;
  if (IsOneOf(type,
              {"smallhealth", "medhealth", "bighealth", "smallmana", "medmana", "bigmana", "revival", "x2event"})) {
    // A cached item is counted up in place. If the cache has no entry for it, the storage is
    // loaded instead and nothing is added here, because the server's numbers already include the
    // reward.
    if (const auto item = Database().GetStorageItemWithId(type)) {
      item->quantity += quantity;
    } else {
      Database().GetStorageItemsTask();
    }
    return itemStorageItemTab;
  }
  if (IsOneOf(type, {"chestSS", "chestS", "chestA", "chestB", "chestC", "chestD"})) {
    Database().AddChest(type, quantity);
    return chestStorageItemTab;
  }
  if (type == "orb") {
    Database().GetOrbsTask();
    return orbStorageItemTab;
  }
  if (IsOneOf(type, {"crystal", "shard"})) {
    Database().GetCrystalDatas();
    return crystalStorageItemTab;
  }
  if (IsOneOf(type, {"boxSS", "boxS", "boxA", "boxB"})) return boxStorageItemTab;
  return std::nullopt;
}

}  // namespace

void BookReward(const TypeValueData& entry, int multiple) {
  // A plant is booked once, whatever the multiple, and its badge goes by class and not by storage
  // page.
  if (entry.type == "hero") {
    if (const auto classType = BookPlant(entry)) Badges().AnnouncePlant(*classType);
    return;
  }

  // Multiplied before the fraction is cut off, so 1.5 gold doubled books 3 and not 2.
  const float value = entry.value * static_cast<float>(multiple);
  const int whole = static_cast<int>(value);
  BookCurrency(entry.type, value);
  auto page = BookInCaches(entry, whole);
  // Must follow BookInCaches, which adds the tickets that the menu is to show.
  if (std::ranges::find(kArenaTickets, entry.type, &ArenaTicket::type) != kArenaTickets.end()) {
    Menu().UpdatePvpTicketData();
  }
  if (IsEggPiece(entry.type)) {
    // BookStored knows no egg pieces and gave no page for them, so setting it here overwrites
    // nothing.
    Database().GetFarmStorage();
    page = ItemTabAnnounceType::petStorageItemTab;
  }
  if (page) Badges().SendAnnouncement({.type = TabAnnouncementType::StorageTab, .items = {*page}});
}

std::optional<ItemTabAnnounceType> BookInCaches(const TypeValueData& entry, int quantity) {
  if (entry.type == "hero") {
    BookPlant(entry);
    return std::nullopt;
  }
  // The two calls know different types, so at most one of them acts, and a ticket yields no page.
  BookTicket(entry.type, quantity);
  return BookStored(entry.type, quantity);
}

}  // namespace qm
