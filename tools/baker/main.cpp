/*
 * Runs the bake from the command line, prints its problems to stderr and fails if there are any.
 */
#include <cstdlib>

#include "tools/baker/baker.h"

namespace {

// A variable that is set but empty counts as unset; with neither of them, the cache goes into the
// output folder.
std::filesystem::path CacheFolder(const std::filesystem::path& output) {
  const std::filesystem::path below = "quillmoor/rasters";
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return cache / below;
  if (const char* home = std::getenv("HOME"); home && *home) return home / (".cache" / below);
  return output / "rasters";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: quillmoor-bake ASSET-FOLDER OUTPUT-FOLDER\n");
    return EXIT_FAILURE;
  }
  const std::vector<std::string> problems = qm::BakeAtlas({argv[1], argv[2], CacheFolder(argv[2])});
  for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
