#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace qm {

/// The texts of one locale, by "Table/key".
using TextCatalog = std::map<std::string, std::string, std::less<>>;

/// Reads every <Table>/<feature>.xml of a locale's folder:
///
///     <Texts>
///       <Text key="menu_power">Power: [color=#A2FF00]{0}[/color]\nKeep going!</Text>
///     </Texts>
///
/// Square brackets spare the colour tags their XML escapes, and \n is a line break. A broken file is logged as an
/// error, and so is a key that two files word differently.
TextCatalog LoadTextCatalog(const std::filesystem::path& folder);

}  // namespace qm
