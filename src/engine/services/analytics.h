#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/data_folder.h"

namespace qm {

/// Records what players do, one JSON object a line, in a file of the data folder. When the file passes its limit the
/// older half goes.
class Analytics {
 public:
  using Parameters = std::map<std::string, std::variant<std::int64_t, double, std::string>>;

  static constexpr char kFile[] = "analytics.jsonl";
  static constexpr size_t kMaxFileSize = 256 * 1024;

  explicit Analytics(DataFolder& files);

  /// `LogEvent("ads_viewed", {{"source", "energy"}})`
  void LogEvent(std::string_view name, const Parameters& parameters = {});
  void SetUserProperty(std::string_view name, std::string_view value);

  /// The time that entries are stamped with.
  void SetTime(std::chrono::sys_seconds utcNow) { now = utcNow; }

 private:
  void Record(const std::string& line);

  DataFolder& files;
  size_t fileSize;
  std::chrono::sys_seconds now;
};

}  // namespace qm
