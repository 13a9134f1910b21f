#include "engine/services/data_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace qm {
namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : path(std::move(path)) {
  if (InMemory()) return;
  std::error_code error;
  if (fs::create_directories(this->path, error)) fs::permissions(this->path, fs::perms::owner_all, error);
  if (error) {
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", this->path.string(), error.message()));
  }
}

fs::path DataFolder::UsualPath(std::string_view application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("there is no home folder to keep data in");
  return fs::path(home) / ".local/share" / application;
}

std::optional<std::string> DataFolder::Read(const std::string& name) const {
  if (!InMemory()) return ReadFile(path / name);
  const auto found = memory.find(name);
  return found == memory.end() ? std::nullopt : std::optional(found->second);
}

bool DataFolder::Write(const std::string& name, std::string_view contents) {
  if (InMemory()) {
    memory[name] = contents;
  } else if (!ReplaceFile(path / name, contents)) {
    Log::Warning("Cannot write {}", (path / name).string());
    return false;
  }
  return true;
}

void DataFolder::Append(const std::string& name, std::string_view contents) {
  std::error_code error;
  if (InMemory()) {
    memory[name] += contents;
  } else if (!fs::exists(path / name, error)) {
    Write(name, contents);
  } else if (!(std::ofstream(path / name, std::ios::app | std::ios::binary) << contents << std::flush)) {
    Log::Warning("Cannot add to {}", (path / name).string());
  }
}

void DataFolder::Remove(const std::string& name) {
  std::error_code error;
  if (InMemory()) {
    memory.erase(name);
  } else if (!fs::remove(path / name, error) && error) {
    Log::Warning("Cannot remove {}: {}", (path / name).string(), error.message());
  }
}

std::vector<std::string> DataFolder::Names() const {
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
