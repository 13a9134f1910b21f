#include "engine/services/analytics.h"

#include "engine/services/stored_json.h"

namespace qm {

Analytics::Analytics(DataFolder& files) : files(files), fileSize(files.Read(kFile).value_or("").size()) {}

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : parameters) {
    values[key] = std::visit([](const auto& typed) { return nlohmann::json(typed); }, value);
  }
  Record(JsonLine({{"event", name}, {"parameters", values}, {"time", now.time_since_epoch().count()}}));
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Record(JsonLine({{"property", name}, {"value", value}, {"time", now.time_since_epoch().count()}}));
}

void Analytics::Record(const std::string& line) {
  files.Append(kFile, line);
  fileSize += line.size();
  if (fileSize <= kMaxFileSize) return;

  std::string kept = files.Read(kFile).value_or("");
  const size_t cut = kept.find('\n', kept.size() - std::min(kept.size(), kMaxFileSize / 2));
  kept.erase(0, cut == std::string::npos ? cut : cut + 1);
  files.Store(kFile, kept);
  fileSize = kept.size();
}

}  // namespace qm
