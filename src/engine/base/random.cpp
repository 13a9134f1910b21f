/*
 * Steps a 64-bit state, mixes it into draws and narrows them to a range.
 */
#include "engine/base/random.h"

#include <stdexcept>

#include "engine/base/math.h"

namespace qm {

// SplitMix64.
uint64_t RandomSource::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomSource::Int(int min, int max) {
  // An empty range uses up no draw.
  if (max <= min) return min;
  // In 64 bits, as the span of two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomSource::Float(float min, float max) {
  constexpr int kBits = 24;  // What a float holds exactly.
  // Dividing by the largest 24-bit value lets both ends come up.
  return Lerp(min, max, static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1));
}

RandomSource& Random::Source() {
  if (!source) throw std::logic_error("a random draw while no engine runs");
  return *source;
}

}  // namespace qm
