/*
 * Turns a JSON settings file into a Settings object by way of a table from key to member. Parse
 * looks up each key of the document, and the type of the member found picks the Read overload that
 * checks and stores the value. A failed check throws through Require, and ReadSettingsFile throws
 * it again with the path in front. Rules that span several settings are checked after the loop,
 * when all keys have been read.
 */
#include "app/settings_file.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "engine/base/files.h"
#include "engine/services/http.h"

namespace qm {
namespace {

using nlohmann::json;
using Member = std::variant<std::string Settings::*, int Settings::*, bool Settings::*,
                            std::vector<ServerConfig> Settings::*, RemoteValues Settings::*>;

// A new setting needs an entry here, or its key is refused. If its type is not yet among the
// alternatives of Member, it needs a place there and a Read overload as well.
const std::map<std::string_view, Member> kKeys = {
    {"servers", &Settings::servers},
    {"accountDomain", &Settings::accountDomain},
    {"cipherKey", &Settings::cipherKey},
    {"cipherIv", &Settings::cipherIv},
    {"outboxFolder", &Settings::outboxFolder},
    {"versionName", &Settings::versionName},
    {"versionCode", &Settings::versionCode},
    {"testAccount", &Settings::testAccount},
    {"pushToken", &Settings::pushToken},
    {"advertAppKey", &Settings::advertAppKey},
    {"remoteConfig", &Settings::remoteConfig},
    {"isTester", &Settings::isTester},
    {"trackingDomain", &Settings::trackingDomain},
    {"trackingTestDomain", &Settings::trackingTestDomain},
    {"trackingAppId", &Settings::trackingAppId},
    {"trackingSocialIdKey", &Settings::trackingSocialIdKey},
    {"trackingAnalyticsIdKey", &Settings::trackingAnalyticsIdKey},
    {"shortenerDomain", &Settings::shortenerDomain},
    {"shortenerKey", &Settings::shortenerKey},
    {"shareLinkDomain", &Settings::shareLinkDomain},
    {"sharePictureUrl", &Settings::sharePictureUrl},
    {"applicationId", &Settings::applicationId},
    {"storeUrl", &Settings::storeUrl},
    {"privacyPolicyUrl", &Settings::privacyPolicyUrl},
    {"feedbackUrl", &Settings::feedbackUrl},
    {"socialUrl", &Settings::socialUrl},
};

/// Faults name the key and never its value, which may be a secret.
void Require(bool holds, std::string_view key, std::string_view fault) {
  if (!holds) throw std::runtime_error(fmt::format("\"{}\" {}", key, fault));
}

void Read(const json& value, std::string_view key, std::string& text) {
  Require(value.is_string(), key, "must be a text");
  text = value;
}

void Read(const json& value, std::string_view key, int& number) {
  // Comparing the value with itself after conversion to int refuses numbers that do not fit:
  // 3000000000 comes back as a different number. 5.0 is refused too, because JSON for Modern C++
  // holds it as a floating-point number.
  Require(value.is_number_integer() && value == value.get<int>(), key, "must be a whole number");
  number = value;
}

void Read(const json& value, std::string_view key, bool& flag) {
  Require(value.is_boolean(), key, "must be true or false");
  flag = value;
}

void Read(const json& value, std::string_view key, std::vector<ServerConfig>& servers) {
  // An empty list is a fault although an absent key is not: App takes settings without servers as
  // the sign to start its local server.
  Require(value.is_array() && !value.empty(), key, "must list at least one server");
  for (const json& entry : value) {
    Require(entry.is_object(), key, "must hold objects with an id, a name and a domain");
    ServerConfig& server = servers.emplace_back();
    // A missing field is read as a JSON null, which the text check refuses, so all three fields
    // are required. The fault then names the field and not the list around it.
    Read(entry.value("id", json()), "id", server.id);
    Read(entry.value("name", json()), "name", server.name);
    Read(entry.value("domain", json()), "domain", server.domain);
    Require(IsWebAddress(server.domain), "domain", "must begin with http:// or https://");
  }
}

/// A value that is itself JSON can be written in place instead of quoted.
void Read(const json& value, std::string_view key, RemoteValues& values) {
  Require(value.is_object(), key, "must be an object");
  for (const auto& [name, entry] : value.items()) {
    // Text is stored without its quotes and anything else as compact JSON, so true becomes the
    // text "true" and an object can be parsed again by whoever reads it.
    values[name] = entry.is_string() ? entry.get<std::string>() : entry.dump();
  }
}

// Applies only when the file lists servers. Without them App overwrites these three settings with
// those of its local server, so whatever they hold does not matter.
void CheckRemoteSettings(const Settings& settings) {
  Require(IsWebAddress(settings.accountDomain), "accountDomain", "must begin with http:// or https://");
  Require(settings.cipherKey.size() == 16 || settings.cipherKey.size() == 24, "cipherKey", "must be 16 or 24 bytes");
  Require(settings.cipherIv.size() == 8, "cipherIv", "must be 8 bytes");
}

Settings Parse(const std::string& text) {
  const json document = json::parse(text);
  if (!document.is_object()) throw std::runtime_error("must hold a JSON object");
  Settings settings;
  for (const auto& [key, value] : document.items()) {
    // This test comes before the lookup, so at() below finds its entry and a misspelt key is
    // reported by name.
    Require(kKeys.contains(key), key, "is not a setting");
    std::visit([&](auto member) { Read(value, key, settings.*member); }, kKeys.at(key));
  }
  if (!settings.servers.empty()) CheckRemoteSettings(settings);
  return settings;
}

}  // namespace

Settings ReadSettingsFile(const std::filesystem::path& path) {
  // This text stands when ReadFile yields nothing; either handler below replaces it. The handler
  // for parse_error must stay first, since that type derives from std::exception and its byte
  // position would otherwise not be reported in this form.
  std::string fault = "cannot be read";
  try {
    if (const std::optional<std::string> text = ReadFile(path)) return Parse(*text);
  } catch (const json::parse_error& error) {
    fault = fmt::format("is not JSON (at byte {})", error.byte);
  } catch (const std::exception& error) {
    fault = error.what();
  }
  throw std::runtime_error(fmt::format("{}: {}", path.string(), fault));
}

}  // namespace qm
