#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct FieldSource;

/// Names an effect or a piece of music by the id of its recipe in assets/sounds. As cheap to copy as a pointer.
class Sound {
 public:
  /// No sound: playing it does nothing.
  Sound() = default;
  /// Nothing when there is no such recipe.
  static std::optional<Sound> Find(std::string_view id);

  explicit operator bool() const { return id != nullptr; }
  bool operator==(const Sound&) const = default;

  std::string_view Id() const { return id ? *id : std::string_view(); }
  std::filesystem::path BakedFile() const;

 private:
  explicit Sound(const std::string& id) : id(&id) {}

  const std::string* id = nullptr;
};

/// The sound's id; the empty text leaves it unset.
void ReadField(const FieldSource& source, Sound& value);

}  // namespace qm
