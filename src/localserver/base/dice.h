#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::localserver {

/// The outcomes that a test has chosen for the next rolls of some kinds, each kind named after what the player sees:
/// "evolution", "wheel" and the like. The rules take an outcome once, in the order in which it was chosen, and roll as
/// usual when none waits. Nothing that comes over the network reaches it.
class FixedRolls {
 public:
  static constexpr std::string_view kSuccess = "success";
  static constexpr std::string_view kFailure = "failure";

  /// Each kind that can be fixed; those won or lost take `kSuccess` or `kFailure`, the others the name of a choice.
  struct Kind {
    std::string_view name;
    bool wonOrLost;
  };
  static constexpr Kind kKinds[] = {
      {"evolution", true}, {"fusion", true},      {"fused", false},       {"crafting", true},   {"hatch", false},
      {"chest", false},    {"orb-box", false},    {"potion-drop", true},  {"box-drop", true},   {"boss-orb", false},
      {"wheel", false},    {"farm-wheel", false}, {"farm-amount", false}, {"neighbour", false}, {"raid-tokens", false},
  };

  /// Throws for a kind that no rule rolls, or an outcome that a roll won or lost cannot have.
  void Fix(std::string_view kind, std::string outcome) {
    const auto known = std::ranges::find(kKinds, kind, &Kind::name);
    if (known == std::end(kKinds)) throw std::invalid_argument("no roll is of the kind " + std::string(kind));
    if (known->wonOrLost && outcome != kSuccess && outcome != kFailure) {
      throw std::invalid_argument(std::string(kind) + " is a success or a failure");
    }
    next[std::string(kind)].push_back(std::move(outcome));
  }

  /// The outcome chosen for the next roll of this kind, once.
  std::optional<std::string> Take(std::string_view kind) {
    const auto waiting = next.find(kind);
    if (waiting == next.end() || waiting->second.empty()) return std::nullopt;
    std::string outcome = std::move(waiting->second.front());
    waiting->second.pop_front();
    return outcome;
  }

 private:
  std::map<std::string, std::deque<std::string>, std::less<>> next;
};

/// Names an entry of a table by its key, for `Dice::Pick`.
inline constexpr auto ByKey = [](const auto& entry) -> const auto& { return entry.first; };

/// Chance in the game's rules. Never used for a secret.
class Dice {
 public:
  /// The same seed and purpose give the same rolls on every machine. The fixed rolls, if any, come first.
  Dice(std::uint64_t seed, std::string_view purpose, FixedRolls* fixed = nullptr) : fixed(fixed) {
    std::vector<std::uint32_t> words(purpose.begin(), purpose.end());
    words.insert(words.end(), {static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)});
    std::seed_seq sequence(words.begin(), words.end());
    engine.seed(sequence);
  }

  /// From 0 to `count` - 1.
  int Below(int count) { return static_cast<int>(engine() % static_cast<unsigned>(count)); }
  bool Percent(int chance) { return Below(100) < chance; }

  template <class Range>
  const auto& Pick(const Range& choices) {
    return *std::next(choices.begin(), Below(static_cast<int>(choices.size())));
  }

  /// A roll of a kind that is won or lost, such as "evolution": "success" or "failure" when it is fixed.
  bool Percent(std::string_view kind, int chance) {
    if (const std::optional<std::string> outcome = Fixed(kind)) return *outcome == FixedRolls::kSuccess;
    return Percent(chance);
  }

  /// The outcome fixed for the next roll of this kind, once. A rule that rolls in its own way asks this first.
  std::optional<std::string> Fixed(std::string_view kind) { return fixed ? fixed->Take(kind) : std::nullopt; }

  /// The choice that the next roll of the kind is fixed at, found by its name, or else one at random.
  template <class Range, class Name>
  const auto& Pick(std::string_view kind, const Range& choices, Name name) {
    if (const std::optional<std::string> outcome = Fixed(kind)) return Named(kind, choices, name, *outcome);
    return Pick(choices);
  }

  /// The choice of that name; throws when there is none, for a fixed outcome that the rule cannot have.
  template <class Range, class Name>
  static const auto& Named(std::string_view kind, const Range& choices, Name name, const std::string& outcome) {
    const auto found = std::ranges::find(choices, outcome, name);
    if (found == std::ranges::end(choices)) {
      throw std::invalid_argument(std::string(kind) + " has no outcome " + outcome);
    }
    return *found;
  }

 private:
  std::mt19937 engine;
  FixedRolls* fixed;
};

}  // namespace qm::localserver
