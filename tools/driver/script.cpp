/*
 * Cuts a script line into words from the front, taking either a quoted word or a bare one each
 * time round, until the line or its comment ends. Words keep their text and whether they were
 * quoted; turning them into numbers or switches is left to the step that uses them.
 */
#include "tools/driver/script.h"

#include "engine/base/text.h"

namespace qm::driver {
namespace {

/// Takes the quoted word at the front of `rest`.
std::string TakeQuoted(std::string_view& rest) {
  std::string text;
  for (size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    // The character after a backslash is taken as it is, so \" does not end the word, and \t gives
    // a plain t. Only \n is translated.
    const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
    if (escaped) ++i;
    text += escaped && rest[i] == 'n' ? '\n' : rest[i];
  }
  throw StepFailure("a quote is not closed");
}

}  // namespace

int Word::Integer() const {
  if (const std::optional<int> value = ParseInt(text)) return *value;
  throw StepFailure("{} is not a whole number", text);
}

float Word::Number() const {
  if (const std::optional<float> value = ParseFloat(text)) return *value;
  throw StepFailure("{} is not a number", text);
}

bool Word::Switch() const {
  if (text != "on" && text != "off") throw StepFailure("{} is neither on nor off", text);
  return text == "on";
}

std::vector<Word> SplitStep(std::string_view line) {
  std::vector<Word> words;
  for (std::string_view rest = Trim(line); !rest.empty(); rest = Trim(rest)) {
    if (rest.front() == '"') {
      words.push_back({.text = TakeQuoted(rest), .quoted = true});
      continue;
    }
    const std::string_view bare = rest.substr(0, rest.find_first_of(" \t"));
    // In `tap #3` the second word is kept, while `tap # 3` ends after `tap`. A quoted "#" never
    // gets here, so it is an ordinary word.
    if (bare == "#" || (words.empty() && bare.starts_with('#'))) break;
    words.push_back({.text = std::string(bare)});
    rest.remove_prefix(bare.size());
  }
  return words;
}

}  // namespace qm::driver
