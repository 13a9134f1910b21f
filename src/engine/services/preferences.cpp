/*
 * Holds the preferences in a map of variants, filled from a JSON file by the constructor and
 * written back by Save. The setters touch only the map and the `changed` flag, which Save reads
 * and clears. Sealed values are ordinary strings in the same map, enciphered under a key from a
 * second file.
 */
#include "engine/services/preferences.h"

#include <utility>

#include "engine/services/seal.h"
#include "engine/services/stored_json.h"

namespace qm {
namespace {
constexpr char kFile[] = "preferences.json";
constexpr char kKeyFile[] = "preferences.key";
}  // namespace

Preferences::Preferences(DataFolder& files) : files(files), sealKey(files.Read(kKeyFile).value_or("")) {
  const nlohmann::json stored = ReadStoredObject(files, kFile);
  for (const auto& [key, value] : stored.items()) {
    // The kind of JSON number restores the type: 3 comes back as an int and 3.0 as a float. Other
    // kinds, such as booleans and nested objects, are skipped.
    if (value.is_number_integer()) values[key] = value.get<int>();
    if (value.is_number_float()) values[key] = value.get<float>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  // The type must match exactly, with no conversion: an int 5 read through GetFloat gives the
  // fallback.
  return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second) : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key), value);
  // Setting an equal value again leaves the flag alone, so it causes no write. An int 1 over a
  // float 1 does count as a change, since the variants differ in type.
  changed |= added || entry->second != value;
  entry->second = std::move(value);
}

std::string Preferences::GetSealed(std::string_view key) const {
  return Unseal(GetString(key), sealKey, key).value_or("");
}

void Preferences::SetSealed(std::string_view key, std::string_view secret) {
  // The key is made at the first need. Replacing one of the wrong length makes no older secret
  // unreadable, as Unseal refuses such a key anyway.
  if (sealKey.size() != kSealKeySize) {
    sealKey = SecureRandomBytes(kSealKeySize);
    files.Write(kKeyFile, sealKey);
  }
  SetString(key, Seal(secret, sealKey, key));
}

void Preferences::DeleteKey(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  // The seal key stays, so secrets set later go on using it.
  values.clear();
  changed = true;
}

void Preferences::Save() {
  if (!std::exchange(changed, false)) return;
  nlohmann::json stored = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    stored[key] = std::visit([](const auto& typed) { return nlohmann::json(typed); }, value);
  }
  files.Store(kFile, JsonLine(stored));
}

}  // namespace qm
