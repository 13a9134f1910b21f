#include "localserver/game/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "localserver/base/refusal.h"

namespace qm::localserver {
namespace {

Json Read(const std::filesystem::path& file) {
  try {
    return Json::parse(std::ifstream(file));
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("Cannot read the table {}: {}", file.string(), error.what()));
  }
}

}  // namespace

std::string Filled(std::string_view text, const std::vector<std::string>& values) {
  std::string filled;
  auto value = values.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.substr(at, 2) == "{}" && value != values.end()) {
      filled += *value++;
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

double Chapter::At(const Curve& curve, int level) const {
  return std::lerp(curve[0], curve[1], (level - 1.0) / (levels - 1));
}

Tables::Tables(const std::filesystem::path& folder) : profiles(Read(folder / "profiles.json")) {
  Read(folder / "config.json").get_to(config);
  Read(folder / "monsters.json").get_to(monsters);
  Read(folder / "chapters.json").get_to(chapters);

  const Json garden = Read(folder / "plants.json");
  garden.at("growth").get_to(growth);
  garden.at("plants").get_to(plants);
  garden.at("skills").get_to(skills);
  garden.at("orbs").get_to(orbs);
  garden.at("pets").get_to(pets);

  const Json goods = Read(folder / "items.json");
  goods.at("items").get_to(items);
  goods.at("chests").get_to(chests);
  goods.at("crystalColors").get_to(crystalColors);
  goods.at("crystals").get_to(crystalNames);
  goods.at("crystalDescription").get_to(crystalDescription);
  goods.at("shardDescription").get_to(shardDescription);
  goods.at("holyDescription").get_to(holyDescription);
  goods.at("crystalMerges").get_to(crystalMerges);
  goods.at("orbBox").get_to(orbBox);
  goods.at("farmItems").get_to(farmItems);
  goods.at("crafting").get_to(crafting);
  goods.at("petRates").get_to(petRates);
  Read(folder / "messages.json").get_to(messages);
  Read(folder / "daily.json").get_to(daily);
  for (ItemKind& item : items) {
    if (item.type.empty()) item.type = item.id;
  }
}

const ItemKind* Tables::FindItem(std::string_view id) const {
  const auto item = std::ranges::find(items, id, &ItemKind::id);
  return item == items.end() ? nullptr : &*item;
}

const ChestKind* Tables::FindChest(std::string_view type) const {
  const auto chest = std::ranges::find(chests, type, &ChestKind::type);
  return chest == chests.end() ? nullptr : &*chest;
}

const FarmItemKind* Tables::FindFarmItem(std::string_view type) const {
  const auto item = std::ranges::find(farmItems, type, &FarmItemKind::type);
  return item == farmItems.end() ? nullptr : &*item;
}

std::string Tables::Say(const Refusal& refusal, const std::string& language) const {
  const std::string* text = &refusal.message;
  if (const auto edition = messages.find(language); edition != messages.end()) {
    if (const auto said = edition->second.find(refusal.message); said != edition->second.end()) text = &said->second;
  }
  return Filled(*text, refusal.values);
}

const Chapter& Tables::GetChapter(int number) const {
  Require(number >= 1 && number <= ChapterCount(), "There is no such chapter.", Status::NotFound);
  return chapters[number - 1];
}

}  // namespace qm::localserver
