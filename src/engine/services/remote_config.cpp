/*
 * Serves texts from an active set, with defaults behind it. Update copies the published values to
 * `fetched` and answers the waiting fetches; Activate then makes that copy active and stores it
 * for the constructor of the next run.
 */
#include "engine/services/remote_config.h"

#include "engine/services/notify.h"
#include "engine/services/stored_json.h"

namespace qm {
namespace {
constexpr char kFile[] = "remote-config.json";
}

RemoteConfig::RemoteConfig(DataFolder& files, RemoteValues published) : files(files), published(std::move(published)) {
  const nlohmann::json stored = ReadStoredObject(files, kFile);
  for (const auto& [key, value] : stored.items()) {
    if (value.is_string()) active[key] = value;
  }
}

std::string RemoteConfig::GetString(std::string_view key) const {
  for (const RemoteValues* values : {&active, &defaults}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

void RemoteConfig::Activate() {
  if (!fetched || *fetched == active) return;
  active = *fetched;
  files.Store(kFile, JsonLine(active));
}

void RemoteConfig::Update() {
  // The list is emptied before the loop, so a fetch begun inside a callback waits for the next
  // Update.
  for (auto& onDone : std::exchange(fetches, {})) {
    fetched = published;
    Notify(std::move(onDone), FetchStatus::Success);
  }
}

}  // namespace qm
