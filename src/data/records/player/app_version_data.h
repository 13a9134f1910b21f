#pragma once

#include "data/records/record_list.h"

namespace qm {

/// The notice of a newer application, from remote configuration.
struct AppVersionData {
  static void Describe(Schema<AppVersionData>& schema);

  /// Whether this application is older than `version`. False when either is not two to four dotted numbers.
  bool HasUpdate() const;
  bool IsForced() const { return type != 0; }

  int type = 0;
  std::string version;
  std::string message;
  std::string url;
};

}  // namespace qm
