#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The views of one advert type since the player's data was loaded.
struct AdsData {
  std::string adsName;
  int adsCount = 0;
  /// When the last one ended, in the server clock's seconds since 2000.
  double adsTimeStamp = 0;
};

/// One entry for each advert setting of the server.
struct AdsDataCollection {
  /// The last entry of that name, or null: a type that the server does not list is not kept count of.
  AdsData* Find(std::string_view adsName) {
    const auto found = std::ranges::find(adsCollection.rbegin(), adsCollection.rend(), adsName, &AdsData::adsName);
    return found == adsCollection.rend() ? nullptr : &*found;
  }

  std::vector<AdsData> adsCollection;
};

}  // namespace qm
