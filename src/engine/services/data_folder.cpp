#include "engine/services/data_folder.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace qm {
namespace fs = std::filesystem;

/// Writes the stored files one after another. A file stays among the waiting ones until its newest contents are on the
/// disk, so that a read in the meantime finds them there.
class DataFolder::Writer {
 public:
  explicit Writer(fs::path folder) : thread([this, folder = std::move(folder)] { Run(folder); }) {}

  ~Writer() {
    {
      const std::scoped_lock lock(mutex);
      ending = true;
    }
    changed.notify_all();
  }

  void Add(const std::string& name, std::string contents) {
    {
      const std::scoped_lock lock(mutex);
      waiting[name] = {std::move(contents), ++serial};
    }
    changed.notify_all();
  }

  std::optional<std::string> Waiting(const std::string& name) {
    const std::scoped_lock lock(mutex);
    const auto found = waiting.find(name);
    return found == waiting.end() ? std::nullopt : std::optional(found->second.contents);
  }

  /// Waits for that file, or for all.
  void Flush(const std::string* name = nullptr) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return name ? !waiting.contains(*name) : waiting.empty(); });
  }

 private:
  struct File {
    std::string contents;
    int serial = 0;
  };

  void Run(const fs::path& folder) {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return ending || !waiting.empty(); });
      if (waiting.empty()) return;
      // The files are written in the order that they were stored in.
      const auto [name, file] =
          *std::ranges::min_element(waiting, {}, [](const auto& entry) { return entry.second.serial; });
      lock.unlock();
      if (!ReplaceFile(folder / name, file.contents)) Log::Warning("Cannot write {}", (folder / name).string());
      lock.lock();
      if (waiting.at(name).serial == file.serial) waiting.erase(name);
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, File> waiting;
  int serial = 0;
  bool ending = false;
  /// Last, so that it ends first.
  std::jthread thread;
};

DataFolder::DataFolder(fs::path path) : path(std::move(path)) {
  if (InMemory()) return;
  std::error_code error;
  if (fs::create_directories(this->path, error)) fs::permissions(this->path, fs::perms::owner_all, error);
  if (error) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", this->path.string(), error.message()));
  }
}

DataFolder::~DataFolder() = default;

fs::path DataFolder::UsualPath(std::string_view application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is no home folder to keep data in");
  return fs::path(home) / ".local/share" / application;
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
  if (writer) {
    if (std::optional<std::string> waiting = writer->Waiting(name)) return waiting;
  }
  if (!InMemory()) return ReadFile(path / name);
  const auto found = memory.find(name);
  return found == memory.end() ? std::nullopt : std::optional(found->second);
}

bool DataFolder::Write(const std::string& name, std::string_view contents) {
  if (writer) writer->Flush(&name);
  if (InMemory()) {
    memory[name] = contents;
  } else if (!ReplaceFile(path / name, contents)) {
    Log::Warning("Cannot write {}", (path / name).string());
    return false;
  }
  return true;
}

void DataFolder::Store(const std::string& name, std::string contents) {
  if (InMemory()) {
    memory[name] = std::move(contents);
    return;
  }
  if (!writer) writer = std::make_unique<Writer>(path);
  writer->Add(name, std::move(contents));
}

void DataFolder::Flush() {
  if (writer) writer->Flush();
}

void DataFolder::Append(const std::string& name, std::string_view contents) {
  if (writer) writer->Flush(&name);
  if (InMemory()) {
    memory[name] += contents;
  } else if (!AppendToFile(path / name, contents)) {
    Log::Warning("Cannot add to {}", (path / name).string());
  }
}

void DataFolder::Remove(const std::string& name) {
  if (writer) writer->Flush(&name);
  std::error_code error;
  if (InMemory()) {
    memory.erase(name);
  } else if (!fs::remove(path / name, error) && error) {
    Log::Warning("Cannot remove {}: {}", (path / name).string(), error.message());
  }
}

std::vector<std::string> DataFolder::Names() const {
  // Waiting also keeps a half-written draft out of the list.
  if (writer) writer->Flush();
  std::vector<std::string> names;
  for (const auto& [name, contents] : memory) names.push_back(name);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace qm
