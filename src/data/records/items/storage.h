#pragma once

#include "data/records/items/rewards.h"

namespace qm {

/// A stack of crystals or shards. `type` and `color` together name the kind.
struct CrystalData {
  static void Describe(Schema<CrystalData>& schema);

  std::string name;
  std::string type;
  int quantity = 0;
  std::string description;
  std::string color;
  /// What a merge into this kind takes.
  RecordList<TypeValueData> condition;
};

/// Drop chances by rarity, in percent.
struct RateData {
  static void Describe(Schema<RateData>& schema);

  int common = 0;
  int uncommon = 0;
  int rare = 0;
  int mythical = 0;
  int legendary = 0;
};

/// A stack of chests of one type, "chestD" to "chestSS".
struct ChestData {
  static void Describe(Schema<ChestData>& schema);

  /// The rarity of its frame.
  int GetRareNumber() const;

  std::string name;
  std::string type;
  int quantity = 0;
  std::string description;
  RateData rate;
};

/// One unopened orb box.
struct OrbBoxData {
  static void Describe(Schema<OrbBoxData>& schema);

  /// The rarity of its frame.
  int GetRareNumber() const;

  std::string id;
  bool isNFT = false;
  std::string name;
  std::string description;
  std::string rarityRate;  ///< "D" to "SS".
  std::string img;
};

enum class FarmItemEnum { seed = 1 };

struct FarmItemStorageData {
  static void Describe(Schema<FarmItemStorageData>& schema);

  std::string name;
  std::string type;
  std::string description;
  int quantity = 0;
};

}  // namespace qm
