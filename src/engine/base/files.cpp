/*
 * Reads, replaces and appends to files, and finds the folders that lie beside the running
 * program's own. The two writers go through raw descriptors and share one loop, and they report
 * failure as false.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace qm {
namespace fs = std::filesystem;
namespace {

// Two steps up from the binary: /opt/game/bin/game gives /opt/game. Throws if the link cannot be
// read.
fs::path InstallFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One call may take only some of the bytes, so the loop drops those and offers the rest. An
    // interrupted call is tried again.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return std::move(contents).str();
}

bool ReplaceFile(const fs::path& path, std::string_view contents) {
  // The draft lies in the same folder because a rename replaces in one step only within one file
  // system.
  const std::string draft = path.string() + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  // The data must reach the disk before the rename, or a crash could leave the final name on a
  // file that is still incomplete.
  const bool written = WriteAll(file, contents) && fdatasync(file) == 0;
  if (close(file) == 0 && written && rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

bool AppendToFile(const fs::path& path, std::string_view contents) {
  const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) return false;
  const bool written = WriteAll(file, contents);
  return close(file) == 0 && written;
}

const fs::path& AssetFolder() {
  static const fs::path folder = InstallFolder() / "assets";
  return folder;
}

const fs::path& BakedFolder() {
  static const fs::path folder = InstallFolder() / "baked";
  return folder;
}

}  // namespace qm
