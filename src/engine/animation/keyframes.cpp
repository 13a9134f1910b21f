/*
 * The constructor parses the text into keys, and At blends the two keys around a moment with the
 * ease of the later one. At searches by halving and Duration reads the last key, so both need the
 * keys sorted by time.
 */
#include "engine/animation/keyframes.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/text.h"

namespace qm {

Keyframes::Keyframes(std::string_view text) {
  for (const std::string& key : Split(text, ';')) {
    // A blank piece is skipped, so a text may end in a semicolon.
    if (!Trim(key).empty()) keys.push_back(ParseKey(key));
  }
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) {
    throw std::invalid_argument(fmt::format("the keys \"{}\" are out of order", text));
  }
}

Keyframes::Key Keyframes::ParseKey(std::string_view text) {
  const auto malformed = [&] { return std::invalid_argument(fmt::format("\"{}\" is not a key", Trim(text))); };
  const size_t colon = text.find(':');
  const auto time = ParseFloat(text.substr(0, colon));
  if (colon == std::string_view::npos || !time) throw malformed();

  Key key{.time = *time};
  auto words = Words(text.substr(colon + 1));
  if (const auto ease = words.empty() ? std::nullopt : ParseEase(words.back())) {
    key.ease = *ease;
    words.pop_back();
  }
  if (words.empty() || words.size() > 4) throw malformed();
  if (const auto color = ParseColor(words.front())) {
    key.value = *color;
    return key;
  }
  for (int i = 0; i < std::ssize(words); ++i) {
    const auto number = ParseFloat(words[i]);
    if (!number) throw malformed();
    key.value[i] = *number;
  }
  // A single 1.2 fills all four components, while "1 2" leaves the last two at 0.
  if (words.size() == 1) key.value = Vec4(key.value.x);
  return key;
}

Vec4 Keyframes::At(float time) const {
  if (keys.empty()) return Vec4(0);
  // Finds the first key strictly later than `time`. Of two keys at one time the second therefore
  // counts from that moment on, and the span divided by below is never 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace qm
