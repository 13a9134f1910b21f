#pragma once

#include <filesystem>

namespace qm {

/// A new folder, for its owner only, that is removed with all it holds when this object ends.
class TemporaryFolder {
 public:
  /// Throws when no folder can be made.
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace qm
