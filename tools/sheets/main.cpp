/*
 * Picks the assets of the baked atlas by the prefixes on the command line and hands them to
 * ContactSheets, pictures grouped by the first part of their id and skeletons one by one.
 */
#include <CLI/CLI.hpp>

#include "engine/draw/atlas.h"
#include "tools/sheets/contact_sheets.h"

namespace qm {
namespace {

void WriteSheets(const std::filesystem::path& folder, const std::vector<std::string>& prefixes) {
  const auto wanted = [&](std::string_view id) {
    return prefixes.empty() ||
           std::ranges::any_of(prefixes, [&](const auto& prefix) { return id.starts_with(prefix); });
  };
  std::map<std::string, std::vector<Picture>> pictures;
  std::set<std::string> skeletons;
  for (const auto& [id, picture] : Atlas::Baked().Index().pictures) {
    if (!wanted(id)) continue;
    // An id with a '#' is part of a skeleton: "hero#red" stands for "hero". The set keeps one
    // entry however many parts match, and a single wanted part brings in the whole skeleton.
    if (const size_t skin = id.find('#'); skin != std::string::npos) {
      skeletons.insert(id.substr(0, skin));
    } else {
      pictures[id.substr(0, id.find('/'))].emplace_back(id);
    }
  }
  // Checked before the sheets are made, so a mistyped prefix creates no folder.
  if (pictures.empty() && skeletons.empty()) throw std::runtime_error("No asset's id begins like that");

  ContactSheets sheets(folder);
  for (const auto& [name, group] : pictures) sheets.WritePictures(name, group);
  for (const std::string& id : skeletons) sheets.WriteSkeleton(SkeletonAsset(id));
}

}  // namespace
}  // namespace qm

int main(int argc, char** argv) {
  std::string folder = "build/sheets";
  std::vector<std::string> prefixes;
  CLI::App app("Draws contact sheets of the pictures and skeletons.");
  app.add_option("--out", folder, "The folder for the sheets")->capture_default_str();
  app.add_option("id-prefix", prefixes, "Only the assets whose ids begin with one of these");
  CLI11_PARSE(app, argc, argv);
  try {
    qm::WriteSheets(folder, prefixes);
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
