#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/log.h"
#include "engine/services/data_folder.h"

namespace qm {

/// JSON on one line. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string JsonLine(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// The object that a service stored. A missing or garbled file gives an empty one.
inline nlohmann::json ReadStoredObject(const DataFolder& files, const std::string& name) {
  nlohmann::json stored = nlohmann::json::parse(files.Read(name).value_or("{}"), nullptr, /*allow_exceptions=*/false);
  if (stored.is_object()) return stored;
  Log::Warning("{} is garbled and starts afresh", name);
  return nlohmann::json::object();
}

}  // namespace qm
