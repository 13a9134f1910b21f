/*
 * Formats a line once, then hands it to standard error and to the living listeners. One mutex
 * keeps the lines whole and guards the list while it is changed or walked.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>
#include <vector>

namespace qm {
namespace {

LogLevel threshold = LogLevel::Info;
std::vector<Log::Listener*> listeners;
/// A few helper threads log too.
std::mutex writing;

void Print(LogLevel level, std::string_view line) {
  // Indexed by the value of LogLevel, so both must keep the same order.
  static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                      spdlog::level::err};
  static const auto logger = [] {
    auto made = spdlog::stderr_color_mt("quillmoor");
    made->set_pattern("%T.%e %^%l%$: %v");
    // The logger would otherwise start at info and drop the debug lines that Write lets through.
    made->set_level(spdlog::level::debug);
    return made;
  }();
  logger->log(kLevels[static_cast<size_t>(level)], line);
}

}  // namespace

Log::Listener::Listener(std::function<void(LogLevel, std::string_view)> hear) : hear(std::move(hear)) {
  const std::scoped_lock lock(writing);
  listeners.push_back(this);
}

Log::Listener::~Listener() {
  // Waits for a line in progress, so hear is not called once this returns.
  const std::scoped_lock lock(writing);
  std::erase(listeners, this);
}

void Log::SetThreshold(LogLevel level) { threshold = level; }

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
  if (level < threshold && listeners.empty()) return;
  const std::string line = fmt::vformat(format, args);
  const std::scoped_lock lock(writing);
  if (level >= threshold) Print(level, line);
  // The lock is held here and is not recursive: a listener must not log, nor make or end another
  // listener.
  for (const Listener* listener : listeners) listener->hear(level, line);
}

}  // namespace qm
