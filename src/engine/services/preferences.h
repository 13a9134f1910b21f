#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/data_folder.h"

namespace qm {

/// Typed values by key that outlive the run. A key that is absent, or holds another type, reads as the fallback.
/// Changes are stored once a frame, without waiting for the disk; a garbled file reads as an empty one.
class Preferences {
 public:
  explicit Preferences(DataFolder& files);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  /// A secret, stored enciphered under this installation's own key, which lies in a file apart. One that is absent,
  /// was tampered with or comes from another installation reads as empty.
  std::string GetSealed(std::string_view key) const;
  void SetSealed(std::string_view key, std::string_view secret);

  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Hands the changes to the data folder's writer now.
  void Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  DataFolder& files;
  std::map<std::string, Value, std::less<>> values;
  std::string sealKey;
  bool changed = false;
};

}  // namespace qm
