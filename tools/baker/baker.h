#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qm {

struct BakeFolders {
  std::filesystem::path assets, output, cache;
};

/// Bakes every picture and every skeleton's skins into the atlas. Gives one line for each broken asset, and then
/// leaves the output as it was.
std::vector<std::string> BakeAtlas(const BakeFolders& folders);

}  // namespace qm
