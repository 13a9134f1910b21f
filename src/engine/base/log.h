#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace qm {

enum class LogLevel { Debug, Info, Warning, Error };

/// The log, on standard error. An error means a defect in the program or its assets: it fails a test or a journey.
/// Bad data from outside is a warning. Tokens, codes and the device id are never logged.
class Log {
 public:
  /// Hears every line, whatever the threshold, for as long as it lives.
  class Listener {
   public:
    explicit Listener(std::function<void(LogLevel, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

   private:
    friend Log;
    std::function<void(LogLevel, std::string_view)> hear;
  };

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
  }

  /// Lines below this level are not printed.
  static void SetThreshold(LogLevel level);

 private:
  static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace qm
