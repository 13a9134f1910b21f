#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The files that outlive the run, by plain name ("ctd.dat"). Only their owner can read them. A write that fails is
/// logged as a warning and leaves the old contents.
class DataFolder {
 public:
  /// Creates the folder, or throws. With an empty path the files are kept in memory.
  explicit DataFolder(std::filesystem::path path = {});

  /// Where the desktop keeps an application's data; throws when the user has no home.
  static std::filesystem::path UsualPath(std::string_view application);

  const std::filesystem::path& Path() const { return path; }

  std::optional<std::string> Read(const std::string& name) const;
  /// Replaces the file in one step.
  bool Write(const std::string& name, std::string_view contents);
  /// Adds to the end of the file, without waiting for the disk.
  void Append(const std::string& name, std::string_view contents);
  void Remove(const std::string& name);
  /// The files that lie directly in the folder, in order.
  std::vector<std::string> Names() const;

 private:
  bool InMemory() const { return path.empty(); }

  std::filesystem::path path;
  std::map<std::string, std::string> memory;
};

}  // namespace qm
