#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"

namespace qm {

/// A value of up to four numbers over time, written "0: 1 1; 0.14: 1.1 0.9 out; 0.4: 1". A key is a time in seconds,
/// its numbers or a colour, and the ease that leads to it ("inout" when none is given). One number stands for all.
class Keyframes {
 public:
  Keyframes() = default;
  /// Throws std::invalid_argument for a text that is not keys in rising order.
  explicit Keyframes(std::string_view text);

  /// Holds the first value before the first key and the last after the last. Zero without keys.
  Vec4 At(float time) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
  bool Empty() const { return keys.empty(); }

 private:
  struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::InOut;
  };
  static Key ParseKey(std::string_view text);

  std::vector<Key> keys;
};

}  // namespace qm
