#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/data_folder.h"

namespace qm {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

enum class FetchStatus { Pending, Success, Throttled, Failure };

/// Texts by key that can change without a new release. A fetch has no effect until it is activated; the active set is
/// kept for later runs.
class RemoteConfig {
 public:
  /// `published` is what a fetch finds.
  RemoteConfig(DataFolder& files, RemoteValues published);

  /// The active value, else the default, else empty.
  std::string GetString(std::string_view key) const;
  void SetDefaults(RemoteValues values) { defaults = std::move(values); }

  /// Ends in the next frame. The desktop's source cannot fail; a device's can.
  void Fetch(std::function<void(FetchStatus)> onDone) { fetches.push_back(std::move(onDone)); }
  /// Makes the fetched set, if there is one, the active one.
  void Activate();

  void Update();

 private:
  DataFolder& files;
  RemoteValues published, defaults, active;
  std::optional<RemoteValues> fetched;
  std::vector<std::function<void(FetchStatus)>> fetches;
};

}  // namespace qm
