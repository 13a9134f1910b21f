#pragma once

#include <filesystem>
#include <map>
#include <memory>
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
  /// Waits for what `Store` was given.
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  /// Where the desktop keeps an application's data; throws when the user has no home.
  static std::filesystem::path UsualPath(std::string_view application);

  const std::filesystem::path& Path() const { return path; }

  std::optional<std::string> Read(const std::string& name) const;
  /// Replaces the file in one step.
  bool Write(const std::string& name, std::string_view contents);
  /// The same, on a thread of the folder's own, so that a frame does not wait for the disk. Reads see the new contents
  /// at once; the other changes to that file wait until it is written. Files are written in the order stored.
  void Store(const std::string& name, std::string contents);
  /// Waits until all that `Store` was given is on the disk.
  void Flush();
  /// Adds to the end of the file, without waiting for the disk.
  void Append(const std::string& name, std::string_view contents);
  void Remove(const std::string& name);
  /// The files that lie directly in the folder, in order, once what was stored is written.
  std::vector<std::string> Names() const;

 private:
  class Writer;

  bool InMemory() const { return path.empty(); }

  std::filesystem::path path;
  std::map<std::string, std::string> memory;
  /// Started by the first `Store`.
  std::unique_ptr<Writer> writer;
};

}  // namespace qm
