/*
 * Turns sound ids into small handles that point into a set of known ids, and looks on the disk
 * only for ids not yet in it.
 */
#include "engine/services/sound.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/files.h"
#include "engine/serial/markup_codec.h"

namespace qm {

std::optional<Sound> Sound::Find(std::string_view id) {
  // Elements of a std::set never move, so handles stay valid as it grows. One string for each id
  // also lets handles be compared by pointer.
  static std::set<std::string, std::less<>> known;
  if (const auto found = known.find(id); found != known.end()) return Sound(*found);
  if (!std::filesystem::is_regular_file(AssetFolder() / fmt::format("sounds/{}.xml", id))) return std::nullopt;
  return Sound(*known.emplace(id).first);
}

std::filesystem::path Sound::BakedFile() const { return BakedFolder() / fmt::format("sounds/{}.wav", Id()); }

void ReadField(const FieldSource& source, Sound& value) {
  value = Sound::Find(source.text).value_or(Sound());
  if (!value && !source.text.empty()) source.Fail("a sound");
}

}  // namespace qm
