/*
 * Feeds a script to the session line by line and, after each line, throws if the log has heard an
 * error that no earlier `allow-error` covers. A failure gathers its context on the way out:
 * `PlayLine` adds the screen, then `PlayScript` adds the script's name, the line number and the
 * line itself.
 */
#include "tools/driver/player.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "tools/driver/steps.h"
#include "tools/driver/targets.h"

namespace qm::driver {
namespace {

/// Holds the log against what a script announced with `allow-error`.
class ErrorWatch {
 public:
  void Allow(std::string fragment) { allowed.push_back(std::move(fragment)); }
  void Check() const {
    if (unexpected) throw StepFailure("an error was logged: {}", *unexpected);
  }

 private:
  // Only records, and keeps just the first unexpected error; `Check` throws it once the step is
  // over. A fragment allowed later does not clear what is already kept.
  void Hear(LogLevel level, std::string_view message) {
    const auto covers = [&](const std::string& fragment) { return message.find(fragment) != std::string_view::npos; };
    if (level == LogLevel::Error && !unexpected && std::ranges::none_of(allowed, covers)) unexpected = message;
  }

  std::vector<std::string> allowed;
  std::optional<std::string> unexpected;
  // Declared last, so that the two fields `Hear` uses exist before it can be called. It is bound
  // to `this`, so the watch must stay where it was made.
  Log::Listener listener{std::bind_front(&ErrorWatch::Hear, this)};
};

}  // namespace

void PlayLine(Session& session, std::string_view line) {
  try {
    const std::vector<Word> words = SplitStep(line);
    if (!words.empty()) RunStep(session, words);
  } catch (const std::exception& error) {
    if (!session.Launched()) throw StepFailure("{}", error.what());
    throw StepFailure("{}\n{}", error.what(), DescribeScreen());
  }
}

void PlayScript(Session& session, std::istream& script, std::string_view name) {
  ErrorWatch errors;
  int number = 0;
  std::string line;
  try {
    while (std::getline(script, line)) {
      ++number;
      // Handled here because `RunStep` knows nothing of the watch. With any other number of words
      // the line goes on to `PlayLine` and fails there as an unknown step.
      if (const std::vector<Word> words = SplitStep(line); words.size() == 2 && words[0].text == "allow-error") {
        errors.Allow(words[1].text);
      } else {
        PlayLine(session, line);
      }
      errors.Check();
    }
    // Stands in for the script's text if quitting fails; the number stays that of the last line
    // read.
    line = "(quitting)";
    session.Quit();
    errors.Check();
  } catch (const StepFailure& failure) {
    throw StepFailure("{}:{}: {}: {}", name, number, Trim(line), failure.what());
  }
}

}  // namespace qm::driver
