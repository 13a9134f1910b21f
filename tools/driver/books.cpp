/*
 * Checks that what the game shows and caches agrees with what the local server has stored. Each
 * side is written out as a map from a figure's name to its text, through shared line formats, so
 * that comparing them is comparing strings. The game's ledger has to be built first, because the
 * stored one takes from it which counted kinds to look up and whether the top bar's figures belong
 * in it. The check is repeated while the session runs, until the two agree or the time is up, and
 * then fails with the differences and the latest requests.
 */
#include "tools/driver/books.h"

#include <chrono>
#include <functional>
#include <map>

#include "core/constants_data.h"
#include "data/game_client_database.h"
#include "engine/scene/scenes.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "localserver/database.h"
#include "localserver/rewards.h"
#include "menu/shell/top_menu.h"
#include "tools/driver/script.h"

namespace qm::driver {
namespace {

/// How many of the latest requests a disagreement lists, the likeliest causes.
constexpr size_t kRequestsShown = 12;

/// Each figure by what it is, such as "gold" or "plant-105", written as the game writes it.
using Ledger = std::map<std::string, std::string>;

// Both ledgers build their plant lines here, so a field added or reordered changes on both sides
// at once. An empty pet id reads "none" on either side.
std::string PlantLine(const std::string& code, int star, int rarity, int level, int exp, const std::string& orbs,
                      const std::string& pet) {
  return fmt::format("code {} rarity {} star {} level {} exp {} orbs [{}] pet {}", code, rarity, star, level, exp, orbs,
                     pet.empty() ? "none" : pet);
}

// The game passes its orb's skinId as the code and the server its code, so those two must match
// for the lines to agree.
std::string OrbLine(const std::string& code, int rarity, int star) {
  return fmt::format("code {} rarity {} star {}", code, rarity, star);
}

// Searches depth first: a child, then everything below it, then the next sibling. The parent
// itself is not tested, and the first match wins where a name occurs twice.
Ref<Node> Descendant(const Node& parent, std::string_view name) {
  for (Node& child : parent.Children()) {
    if (child.Name() == name) return &child;
    if (Ref<Node> found = Descendant(child, name)) return found;
  }
  return nullptr;
}

/// The text of the figure's "amount".
std::string ShownFigure(const Node& bar, std::string_view figure) {
  const Ref<Node> group = Descendant(bar, figure);
  const Ref<Node> amount = group ? group->FindChild("amount") : nullptr;
  const Ref<Text> text = amount ? amount->Get<Text>() : nullptr;
  // A node or text that is not there becomes a figure of its own, which shows up as a disagreement
  // instead of ending the check on a null.
  return text ? text->GetText() : "(missing)";
}

/// What the game shows and keeps: the top bar's figures, when it is there, and the cached plants and items.
Ledger GameLedger() {
  Ledger ledger;
  // Without the bar its four keys stay out of the ledger, and StoredLedger then leaves them out
  // too.
  if (const Ref<TopMenu> bar = FindFirst<TopMenu>()) {
    for (const char* figure : {"gold", "gem", "token", "energy"}) {
      ledger[figure] = ShownFigure(bar->GetNode(), figure);
    }
  }
  for (const std::shared_ptr<PlantData>& plant : *Database().heros) {
    std::vector<std::string> orbs;
    // An empty slot, or an orb with no stars, still adds an empty string, so positions count:
    // three slots with only the second filled by "a" give "[ a ]", which differs from "[a  ]".
    for (const std::shared_ptr<OrbData>& orb : plant->orbs) orbs.push_back(orb && orb->star > 0 ? orb->Id() : "");
    ledger[plant->id] = PlantLine(plant->code, plant->star, plant->rarity, plant->level, plant->exp,
                                  fmt::format("{}", fmt::join(orbs, " ")), plant->pet ? plant->pet->id : "");
  }
  for (const std::shared_ptr<ItemData>& item : *Database().storageItems) {
    ledger["item " + item->type] = std::to_string(item->quantity);
  }
  for (const std::shared_ptr<CrystalData>& crystal : *Database().crystals) {
    // StoredLedger takes this key apart again at the first space after the prefix, so the type
    // must not contain one.
    ledger[fmt::format("crystal {} {}", crystal->type, crystal->color)] = std::to_string(crystal->quantity);
  }
  for (const std::shared_ptr<ChestData>& chest : *Database().chestDatas) {
    ledger["chest " + chest->type] = std::to_string(chest->quantity);
  }
  for (const std::shared_ptr<FarmItemStorageData>& item : *Database().farmItems) {
    ledger["farm item " + item->type] = std::to_string(item->quantity);
  }
  for (const std::shared_ptr<OrbData>& orb : *Database().orbs) {
    ledger["orb " + orb->Id()] = OrbLine(orb->skinId, orb->rarity, orb->star);
  }
  return ledger;
}

/// The count that the server holds of a kind that the game lists under that prefix, such as "chest chestB".
void CountListedKinds(Ledger& ledger, const Ledger& shown, std::string_view prefix,
                      const std::function<int(std::string_view kind)>& stored) {
  // Walks the game's keys, not the server's. For "chest chestB" the prefix "chest " is cut off,
  // the server is asked for "chestB", and its count goes under the full key.
  for (const auto& [key, quantity] : shown) {
    if (key.starts_with(prefix)) ledger[key] = std::to_string(stored(std::string_view(key).substr(prefix.size())));
  }
}

/// The same of the server's record, on the player's server clock; only what the game can have.
Ledger StoredLedger(const localserver::Player& stored, const Ledger& shown) {
  Ledger ledger;
  // Gold stands for all four figures, since GameLedger writes them together or not at all.
  if (shown.contains("gold")) {
    ledger["gold"] = FormatN0(stored.gold);
    ledger["gem"] = FormatN0(stored.gem);
    ledger["token"] = FormatAmount(stored.gmoxa);
    // Energy above the maximum is written as the maximum: if that were 60, a stored 75 would read
    // "60/60".
    ledger["energy"] = fmt::format("{}/{}", std::min(stored.energy, EnergyData::MAX_ENERGY), EnergyData::MAX_ENERGY);
  }
  for (const localserver::Plant& plant : stored.plants) {
    // An orb id that a plant carries but the player's own orbs lack is written as an empty slot,
    // keeping its position as in the game's line.
    const auto worn = [&](const std::string& id) {
      return std::ranges::any_of(stored.orbs, [&](const localserver::Equipment& orb) { return orb.id == id; }) ? id
                                                                                                               : "";
    };
    std::vector<std::string> orbs;
    std::ranges::transform(plant.orbs, std::back_inserter(orbs), worn);
    ledger[plant.id] = PlantLine(plant.code, plant.star, plant.rarity, plant.level, plant.exp,
                                 fmt::format("{}", fmt::join(orbs, " ")), plant.pet);
  }
  // The storage lists each kind that it counts, even at none; a kind that it does not list never reaches the game.
  const auto countOf = [](const std::map<std::string, int>& counts) {
    // The inner function keeps a reference to the counts, which is sound because they belong to
    // the stored player and outlive each use below.
    return [&counts](std::string_view kind) { return localserver::CountOf(counts, std::string(kind)); };
  };
  CountListedKinds(ledger, shown, "item ", countOf(stored.items));
  CountListedKinds(ledger, shown, "chest ", countOf(stored.chests));
  CountListedKinds(ledger, shown, "farm item ", countOf(stored.farmItems));
  CountListedKinds(ledger, shown, "crystal ", [&](std::string_view kind) {
    // A kind of "a b" is split into type "a" and colour "b", from which the server's own name for
    // that crystal is formed.
    const size_t space = kind.find(' ');
    return localserver::CountOf(stored.crystals, localserver::CrystalReward(std::string(kind.substr(0, space)),
                                                                            std::string(kind.substr(space + 1))));
  });
  // The orbs are all in the start data, and each change of them is the game's to keep.
  for (const localserver::Equipment& orb : stored.orbs)
    ledger["orb " + orb.id] = OrbLine(orb.code, orb.rarity, orb.star);
  return ledger;
}

/// Null when nobody is logged in.
std::optional<localserver::Player> StoredPlayer(const Session& session) {
  const std::string token = Platform().preferences.GetSealed(ConstantsData::TOKEN_LOGIN);
  if (token.empty()) return std::nullopt;
  // Reads the server's database file directly, so the comparison itself sends no request.
  localserver::Database database(session.DataFolder() / "server/server.db");
  // A token that matches no login counts as nobody logged in, just like an empty one.
  const std::optional<localserver::Database::Login> login = database.FindLogin(token);
  if (!login) return std::nullopt;
  localserver::Player player = database.LoadPlayer(login->player);
  // Brings only this loaded copy up to the present, in whole seconds rounded down; nothing is
  // written back here.
  player.CatchUp(std::chrono::floor<std::chrono::seconds>(Time::UtcNow()).time_since_epoch().count());
  return player;
}

// The first pass finds stored figures that the game lacks or shows differently, the second those
// that only the game has, so a key is listed at most once. A stored "90" against a shown "100"
// gives one line with both.
std::string Differences(const Ledger& shown, const Ledger& stored) {
  std::string listed;
  for (const auto& [key, figure] : stored) {
    const auto seen = shown.find(key);
    const std::string game = seen == shown.end() ? "nothing" : seen->second;
    if (game != figure) listed += fmt::format("\n  {}: the game shows {}, the server holds {}", key, game, figure);
  }
  for (const auto& [key, figure] : shown) {
    if (!stored.contains(key))
      listed += fmt::format("\n  {}: the game shows {}, the server holds nothing", key, figure);
  }
  return listed;
}

}  // namespace

void ExpectBooksBalanced(Session& session, double seconds) {
  if (!session.Game().Server()) throw StepFailure("this needs the local server");
  std::string differences;
  const auto balanced = [&] {
    // Outside the menu scene there is nothing to compare, and the check passes at once.
    if (std::ranges::count(Scenes::Loaded(), ConstantsData::MENU_SCENE) == 0) return true;
    // While a request is under way one side may already have a change that the other lacks, so no
    // comparison is made yet.
    if (Platform().http.Busy()) return false;
    const std::optional<localserver::Player> stored = StoredPlayer(session);
    if (!stored) return true;
    const Ledger shown = GameLedger();
    // Kept outside the function so that the failure message can show the last comparison made.
    differences = Differences(shown, StoredLedger(*stored, shown));
    return differences.empty();
  };
  if (session.WaitUntil(balanced, seconds)) return;
  std::string latest;
  const std::vector<HttpRequest>& sent = session.Network().Sent();
  // The sizes are unsigned, so the subtraction is made only when it cannot wrap: 30 requests start
  // at index 18 and show the last 12, while 5 start at 0.
  for (size_t i = sent.size() > kRequestsShown ? sent.size() - kRequestsShown : 0; i < sent.size(); ++i) {
    // Cuts off the query; an address without a "?" is kept whole, because substr then runs to the
    // end.
    latest += fmt::format(" {}", sent[i].url.substr(0, sent[i].url.find('?')));
  }
  throw StepFailure("the game and the server disagree:{}\nThe latest requests:{}", differences, latest);
}

}  // namespace qm::driver
