/*
 * Tells whether the running application is older than the announced version by comparing the two
 * number by number.
 */
#include "data/records/player/app_version_data.h"

#include "engine/serial/schema.h"
#include "engine/services/services.h"

namespace qm {
namespace {

/// Empty for a text that is no version.
std::vector<int> VersionParts(std::string_view text) {
  std::vector<int> parts;
  for (const std::string& piece : Split(text, '.')) {
    // A piece that is no number becomes -1, so one test rejects it along with negative numbers.
    const int part = ParseInt(piece).value_or(-1);
    if (part < 0) return {};
    parts.push_back(part);
  }
  if (parts.size() < 2 || parts.size() > 4) return {};
  return parts;
}

}  // namespace

void AppVersionData::Describe(Schema<AppVersionData>& schema) {
  schema.Field("type", &AppVersionData::type)
      .Field("version", &AppVersionData::version)
      .Field("message", &AppVersionData::message)
      .Field("url", &AppVersionData::url);
}

bool AppVersionData::HasUpdate() const {
  const std::vector<int> own = VersionParts(Platform().device.VersionName());
  // Vectors compare part by part, so 1.9 is older than 1.10, and 1.2 older than 1.2.0. An
  // unreadable `version` is empty and never greater; an empty `own` would be less than any real
  // version, hence the first test.
  return !own.empty() && own < VersionParts(version);
}

}  // namespace qm
