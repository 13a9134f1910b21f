/*
 * Guards the layering of the source tree by reading the include lines of the files under src/ and
 * holding them against a table of tiers. One test lets a folder include itself and lower tiers,
 * the other keeps the headers of the outside libraries within engine/backend/. Nothing is compiled
 * or preprocessed: the check works on plain text, relative to the directory the tests run in.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace qm {
namespace {

namespace fs = std::filesystem;

// A folder may include those with a smaller number. Folders that share a number may not include
// one another: "shop" and "login" are both 8, so neither sees the other. A new folder needs an
// entry here, or its includes of other folders are refused.
const std::map<std::string, int> kTiers = {
    {"engine", 0},  {"core", 1},        {"ui", 2},     {"network", 2}, {"data", 3},      {"ads", 4},
    {"alerts", 4},  {"cards", 5},       {"battle", 6}, {"menu", 7},    {"login", 8},     {"shop", 8},
    {"rewards", 8}, {"progression", 8}, {"arena", 9},  {"farm", 9},    {"tutorial", 10}, {"app", 11}};

struct Include {
  /// Both below src/.
  std::string file, header;
  bool system;
};

// "engine/ui/text.h" gives "engine". Without a slash find returns npos, and the whole name is
// kept.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

std::vector<Include> AllIncludes() {
  constexpr std::string_view kDirective = "#include ";
  std::vector<Include> includes;
  // The path is relative, so the tests must start in the project's root; if there is no src there,
  // the iterator throws.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator("src")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      // The directive has to open the line. An indented include is passed over.
      if (!line.starts_with(kDirective)) continue;
      // Steps over the opening quote or bracket. In "#include <map>" the directive takes 9
      // characters, so start is 10, the closing bracket is at 13 and the header is the 3
      // characters between.
      const size_t start = kDirective.size() + 1;
      includes.push_back({.file = entry.path().lexically_relative("src"),
                          .header = line.substr(start, line.find_first_of("\">", start) - start),
                          .system = line[start - 1] == '<'});
    }
  }
  return includes;
}

/// The local server stands apart: it knows the engine's basics and nothing of the client, and only `app` knows it.
bool MayInclude(const std::string& file, const std::string& header) {
  const std::string from = FolderOf(file), to = FolderOf(header);
  // This has to come before the comparison of folders, since "engine/../app/x.h" would otherwise
  // pass as a header of engine.
  if (header.find("..") != std::string::npos) return false;
  if (from == to) return true;
  if (from == "localserver") return header.starts_with("engine/base/");
  if (to == "localserver") return from == "app";
  // Both lookups are guarded because at() throws for a folder that is not in the table.
  return kTiers.contains(from) && kTiers.contains(to) && kTiers.at(to) < kTiers.at(from);
}

TEST(Tiers, AFolderIncludesOnlyLowerTiers) {
  const std::vector<Include> includes = AllIncludes();
  // Without any include the loop would check nothing and the test would pass.
  ASSERT_FALSE(includes.empty());
  for (const auto& [file, header, system] : includes) {
    // Skips headers such as <map>. One in angle brackets that starts with a folder of the table is
    // still checked.
    if (system && !kTiers.contains(FolderOf(header))) continue;
    EXPECT_TRUE(MayInclude(file, header)) << "src/" << file << " includes " << header;
  }
}

TEST(Tiers, OnlyTheBackendKnowsItsLibraries) {
  for (const auto& [file, header, system] : AllIncludes()) {
    if (!header.starts_with("SDL") && !header.starts_with("curl/") && !header.starts_with("zbar")) continue;
    EXPECT_TRUE(file.starts_with("engine/backend/")) << "src/" << file << " includes " << header;
  }
}

}  // namespace
}  // namespace qm
