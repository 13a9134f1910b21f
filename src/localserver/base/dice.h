#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string_view>
#include <vector>

namespace qm::localserver {

/// Chance in the game's rules. Never used for a secret.
class Dice {
 public:
  /// The same seed and purpose give the same rolls on every machine.
  Dice(std::uint64_t seed, std::string_view purpose) {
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

 private:
  std::mt19937 engine;
};

}  // namespace qm::localserver
