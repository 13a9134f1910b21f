#pragma once

#include <string_view>

#include "data/records/record_list.h"

namespace qm {

struct CrystalData;
struct OrbData;
struct PlantData;

/// A reward as the server gives it in mail, tickets and battle results.
struct TypeAmountData {
  static void Describe(Schema<TypeAmountData>& schema);

  std::string type;
  int amount = 0;
};

/// One line of the reward panel. A line that brings a record is one of the three kinds below, so lists of lines are
/// `RecordList`s.
struct TypeValueData {
  static void Describe(Schema<TypeValueData>& schema);

  TypeValueData() = default;
  TypeValueData(std::string type, int amount) : type(std::move(type)), value(static_cast<float>(amount)) {}
  virtual ~TypeValueData() = default;

  std::string type;
  float value = 0;
  int rarity = 0;
};

struct HeroRewardTypeData : TypeValueData {
  HeroRewardTypeData(std::shared_ptr<PlantData> plant, std::string type, int amount)
      : TypeValueData(std::move(type), amount), plantData(std::move(plant)) {}

  std::shared_ptr<PlantData> plantData;
};

struct OrbRewardTypeData : TypeValueData {
  OrbRewardTypeData(std::shared_ptr<OrbData> orb, std::string type, int amount)
      : TypeValueData(std::move(type), amount), orbData(std::move(orb)) {}

  std::shared_ptr<OrbData> orbData;
};

struct CrystalRewardTypeData : TypeValueData {
  /// Also makes the amount the crystal's quantity.
  CrystalRewardTypeData(std::shared_ptr<CrystalData> crystal, std::string type, int amount);

  std::shared_ptr<CrystalData> crystalData;
};

std::shared_ptr<TypeValueData> ConvertTypeAmountData(const TypeAmountData& reward);
RecordList<TypeValueData> ConvertTypeAmountData(const std::vector<TypeAmountData>& rewards);

}  // namespace qm
