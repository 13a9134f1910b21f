/*
 * Keeps a player's balances, timers and belongings. CatchUp brings the stored state up to the
 * present and should run before energy or a plant's health is relied on. Payments all pass through
 * one check that refuses before it subtracts, and lookups refuse an unknown id rather than return
 * nothing.
 */
#include "localserver/game/player.h"

#include <fmt/format.h>

#include "localserver/base/refusal.h"

namespace qm::localserver {
namespace {

constexpr int kRefillSeconds = 1800;
constexpr int kRefillEnergy = 2;
constexpr int kGoldPerGem = 75;

template <class Number>
void Take(Number& balance, double amount, const std::string& shortfall) {
  // A negative amount would otherwise add to the balance.
  Require(amount >= 0 && amount <= balance, shortfall);
  balance -= static_cast<Number>(amount);
}

}  // namespace

std::string LevelId::Text() const { return fmt::format("{}-{}", chapter, level); }

void Plant::Revive() {
  health = kFullHealth;
  diedAt = revivesAt = 0;
}

void Player::CatchUp(Time now) {
  // If the clock has gone back, the refill restarts from now instead of counting negative steps.
  refillFrom = std::min(refillFrom, now);
  const Time steps = (now - refillFrom) / kRefillSeconds;
  // The sum stays in the wider Time until it is capped, so a long absence cannot overflow the
  // energy.
  energy = static_cast<int>(std::min<Time>(kMaxEnergy, energy + steps * kRefillEnergy));
  // After 4000 seconds two steps give 4 energy, and the odd 400 seconds count towards the next.
  // Full energy saves up no time.
  refillFrom = energy == kMaxEnergy ? now : refillFrom + steps * kRefillSeconds;

  for (Plant& plant : plants) {
    if (!plant.IsAlive() && plant.revivesAt <= now) plant.Revive();
  }

  if (day != now / kDay) {
    day = now / kDay;
    advertViews.clear();
  }
}

int Player::SecondsToRefill(Time now) const {
  return energy == kMaxEnergy ? 0 : static_cast<int>(refillFrom + kRefillSeconds - now);
}

void Player::Charge(std::string_view currency, double amount) {
  if (currency == "gold") {
    Take(gold, amount, "You do not have enough gold.");
  } else if (currency == "gem") {
    Take(gem, amount, "You do not have enough gems.");
  } else if (currency == "gmoxa") {
    Take(gmoxa, amount, "You do not have enough tokens.");
  } else if (currency == "energy") {
    Take(energy, amount, "You do not have enough energy.");
  } else {
    throw std::invalid_argument(fmt::format("No currency is called {}", currency));
  }
}

void Player::ChargeGoldOrGems(int amount) {
  const int shortfall = std::max(0, amount - gold);
  // Gems go first: if they fall short, no gold has been taken yet. With 300 gold, a price of 500
  // is 200 short, which costs 3 gems, rounded up.
  Charge("gem", std::ceil(static_cast<double>(shortfall) / kGoldPerGem));
  Charge("gold", amount - shortfall);
}

void Player::TakeItem(const std::string& type, int quantity) {
  // A type never owned is entered with 0 here, and so refused for any quantity above 0.
  Take(items[type], quantity, "You do not have enough of this item.");
}

Plant& Player::GetPlant(std::string_view plantId) {
  const auto plant = std::ranges::find(plants, plantId, &Plant::id);
  Require(plant != plants.end(), "You have no such plant.");
  // The reference leads into the list, so adding or removing plants may invalidate it.
  return *plant;
}

Equipment& Player::GetOrb(std::string_view orbId) {
  const auto orb = std::ranges::find(orbs, orbId, &Equipment::id);
  Require(orb != orbs.end(), "You have no such orb.");
  return *orb;
}

Equipment& Player::GetPet(std::string_view petId) {
  const auto pet = std::ranges::find(pets, petId, &Equipment::id);
  Require(pet != pets.end(), "You have no such pet.");
  return *pet;
}

// One counter serves every kind, so no two ids share a number.
std::string Player::NewId(std::string_view kind) { return fmt::format("{}-{}", kind, ++lastId); }

int CountOf(const std::map<std::string, int>& counts, const std::string& key) {
  // Looks the key up without adding it, as the index operator would.
  const auto count = counts.find(key);
  return count == counts.end() ? 0 : count->second;
}

}  // namespace qm::localserver
