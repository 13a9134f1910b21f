#pragma once

#include "data/records/items/rewards.h"

namespace qm {

/// The names are those of the reels' items; the value is the item's cell on a reel. A reward may also be "gold" or
/// "gem", which no reel shows.
enum class FarmSpinItemEnum { spinTurn, shield, trap, water, steal, attack };

/// A neighbour who can be raided.
struct FarmSpinUserData {
  static void Describe(Schema<FarmSpinUserData>& schema);

  std::string userId;
  std::string avatar;
  std::string name;
};

struct FarmSpinResulData {
  static void Describe(Schema<FarmSpinResulData>& schema);

  /// The item that each reel stops on.
  std::vector<std::string> slots;
  bool success = false;
};

struct FarmSpinMetaData {
  static void Describe(Schema<FarmSpinMetaData>& schema);

  RecordList<FarmSpinUserData> users;
};

/// One spin of the farm's wheel, which the raid scenes read too.
struct FarmSpinResponseData {
  static void Describe(Schema<FarmSpinResponseData>& schema);

  FarmSpinResulData result;
  TypeAmountData reward;
  FarmSpinMetaData metaData;
  /// Set on this device for the tutorial's spin.
  bool isTut = false;
};

}  // namespace qm
