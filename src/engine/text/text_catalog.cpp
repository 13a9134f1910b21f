/*
 * Builds a locale's catalog from the XML files under its folder. LoadTextCatalog collects the
 * paths, and ReadTexts adds each file's entries to the one shared catalog after Unescape has
 * turned their shorthand into markup. Bad files and entries are logged and skipped, so the rest
 * still loads.
 */
#include "engine/text/text_catalog.h"

#include <pugixml.hpp>
#include <set>

#include "engine/base/log.h"

namespace qm {
namespace {

std::string Unescape(std::string text) {
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = std::string_view(text).substr(at);
    if (rest.starts_with("\\n")) {
      text.replace(at, 2, "\n");
    } else if ((rest.starts_with("[color=") || rest.starts_with("[/color")) && rest.find(']') != rest.npos) {
      text[at + rest.find(']')] = '>';
      text[at] = '<';
    }
  }
  return text;
}

void ReadTexts(const std::filesystem::path& file, TextCatalog& catalog) {
  pugi::xml_document document;
  if (const auto result = document.load_file(file.c_str()); !result) {
    Log::Error("{}: {} at byte {}", file.string(), result.description(), result.offset);
    return;
  }
  // The folder names the table and the file name plays no part: key "a" in Menu/shop.xml becomes
  // "Menu/a".
  const std::string table = file.parent_path().filename();
  for (const pugi::xml_node entry : document.document_element().children()) {
    const std::string_view key = entry.attribute("key").value();
    // With no child both sides are null and equal, so an empty text is accepted.
    if (key.empty() || entry.first_child() != entry.last_child()) {
      Log::Error("{}: the entry at byte {} needs a key, and nothing but text in it", file.string(),
                 entry.offset_debug());
      continue;
    }
    const std::string text = Unescape(entry.text().get());
    // The first wording stays; a repeat with the same wording passes silently.
    const auto known = catalog.try_emplace(fmt::format("{}/{}", table, key), text).first;
    if (known->second != text) Log::Error("{}: {} is already \"{}\"", file.string(), known->first, known->second);
  }
}

}  // namespace

TextCatalog LoadTextCatalog(const std::filesystem::path& folder) {
  // Directory order is unspecified. The set sorts the paths, so the same file wins a conflict on
  // each run.
  std::set<std::filesystem::path> files;
  // Receives the error of opening a missing folder, which then yields an empty catalog instead of
  // an exception.
  std::error_code noFolder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == ".xml") files.insert(entry.path());
  }
  TextCatalog catalog;
  for (const auto& file : files) ReadTexts(file, catalog);
  return catalog;
}

}  // namespace qm
