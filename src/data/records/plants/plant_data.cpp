/*
 * Keeps a plant as the server sent it and answers what may be done with it: its lineups, orbs,
 * revival, and the mana and hit tallies of a battle. Reading ends in AfterRead, which copies
 * `status` into `receivedStatus`; the farm and fusion checks go by that copy, so a later local
 * change of `status` does not sway them. Lineup flags are reached by type through one shared
 * table. Regeneration passes through SetCurrentMana, which clamps, while spending does not.
 */
#include "data/records/plants/plant_data.h"

#include <algorithm>
#include <utility>

#include "data/records/server_date.h"
#include "engine/serial/schema.h"

namespace qm {
namespace {

constexpr std::string_view kDefaultSkin = "101_1";

// Pairs a lineup's type with the member that marks it, so that looking up, marking and clearing
// share one list. A further lineup needs a row here, and a PvP one also a term in
// HasInPvpStrategic, which names its flags itself.
constexpr std::pair<std::string_view, bool PlantData::*> kLineupFlags[] = {
    {"pve", &PlantData::inStrategicPVE},
    {"pvp_free", &PlantData::inStrategicPVPFree},
    {"pvp_rare", &PlantData::inStrategicPVPRare},
    {"pvp_mythic", &PlantData::inStrategicPVPMythic},
    {"pvp_legend", &PlantData::inStrategicPVPLegend},
};

}  // namespace

void PlantData::Describe(Schema<PlantData>& schema) {
  schema.Field("id", &PlantData::id)
      .Field("nftId", &PlantData::nftId)
      .Field("name", &PlantData::name)
      .Field("code", &PlantData::code)
      .Field("star", &PlantData::star)
      .Field("level", &PlantData::level)
      .Field("levelMax", &PlantData::levelMax)
      .Field("rarity", &PlantData::rarity)
      .Field("classType", &PlantData::classType)
      .Field("baseStats", &PlantData::baseStats)
      .Field("stats", &PlantData::stats)
      .Field("skill", &PlantData::skill)
      .Field("skin", &PlantData::skin)
      .Field("orbslot", &PlantData::orbslot)
      .Field("orbs", &PlantData::orbs)
      .Field("pet", &PlantData::pet)
      .Field("exp", &PlantData::exp)
      .Field("expTarget", &PlantData::expTarget)
      .Field("status", &PlantData::status)
      .Field("diedTime", &PlantData::diedTime)
      .Field("revivalTime", &PlantData::revivalTime)
      .Field("isLive", &PlantData::isLive)
      .Field("isNFT", &PlantData::isNFT)
      .Field("inFarm", &PlantData::inFarm)
      .Field("inStrategicPVE", &PlantData::inStrategicPVE)
      .Field("inStrategicPVPFree", &PlantData::inStrategicPVPFree)
      .Field("inStrategicPVPRare", &PlantData::inStrategicPVPRare)
      .Field("inStrategicPVPMythic", &PlantData::inStrategicPVPMythic)
      .Field("inStrategicPVPLegend", &PlantData::inStrategicPVPLegend)
      .Field("consumeManaNum", &PlantData::consumeManaNum)
      .Field("currentMana", &PlantData::currentMana)
      .Field("maxMana", &PlantData::maxMana)
      .AfterRead(&PlantData::AfterRead);
}

// The default lends only its look, as SkinForGrade works out the tier anew: an empty `skin` at
// rarity 4 with 3 stars gives "101_2".
std::string PlantData::Skin() const { return SkinForGrade(skin.empty() ? kDefaultSkin : skin, rarity, star); }

DateTime PlantData::DeadTime() const { return ServerDate(diedTime); }

DateTime PlantData::RevivalTime() const { return ServerDate(revivalTime); }

double PlantData::GetRevivalLeftTime(DateTime now) const { return TotalSeconds(RevivalTime() - now); }

void PlantData::OnRevival() {
  SetMaxHP();
  SetMaxMana();
  status = EnumName(PlantStatus::used);
}

bool PlantData::HasInPvpStrategic() const {
  return inStrategicPVPFree || inStrategicPVPRare || inStrategicPVPMythic || inStrategicPVPLegend;
}

std::optional<bool> PlantData::InStrategic(std::string_view type) const {
  for (const auto& [lineup, flag] : kLineupFlags) {
    if (lineup == type) return this->*flag;
  }
  return std::nullopt;
}

void PlantData::SetInStrategic(std::string_view type, bool member) {
  for (const auto& [lineup, flag] : kLineupFlags) {
    if (lineup == type) this->*flag = member;
  }
}

bool PlantData::CanFarm() const { return receivedStatus == EnumName(PlantStatus::used) && !inFarm; }

void PlantData::OnFarming() {
  inFarm = true;
  // The table holds the PvE flag too, so HasInStrategic is false afterwards.
  for (const auto& [lineup, flag] : kLineupFlags) this->*flag = false;
}

bool PlantData::CanFusion() const {
  // HasInStrategic covers PvE and PvP, so a plant has to leave its lineups and the farm before it
  // can be fused.
  return static_cast<RarityEnum>(rarity) != RarityEnum::legendary && nftId.empty() &&
         receivedStatus != EnumName(PlantStatus::died) && !HasInStrategic() && !inFarm;
}

std::shared_ptr<OrbData> PlantData::GetOrbDataAtIndex(int index) const {
  // A slot within the range may itself hold null, so callers must test the result either way.
  return index >= 0 && index < std::ssize(orbs) ? orbs[index] : nullptr;
}

std::shared_ptr<OrbData> PlantData::GetOrbdataWithId(std::string_view orbId) const {
  // Empty entries are skipped before Id() is called on them.
  const auto found = std::ranges::find_if(orbs, [&](const auto& orb) { return orb && orb->Id() == orbId; });
  return found == orbs.end() ? nullptr : *found;
}

float PlantData::CurrentMana() const {
  // Writes the correction back, so an overdraft is forgiven at the first look and not merely
  // hidden; this is why the member is mutable.
  if (currentMana < 0) currentMana = 0;
  return currentMana;
}

void PlantData::SetCurrentMana(float mana) {
  currentMana = std::max(std::min(mana, static_cast<float>(maxMana)), 0.0f);
}

void PlantData::SetMaxMana(int cap) {
  if (currentMana == 0) currentMana = static_cast<float>(cap);
  maxMana = cap;
}

void PlantData::SetMaxMana() { SetCurrentMana(static_cast<float>(maxMana)); }

// Reading through CurrentMana() first settles an overdraft: with 10 mana, a cost of 30 leaves -20,
// and regaining 5 then gives 5, not -15.
void PlantData::RegenMana(float manaAmount) { SetCurrentMana(CurrentMana() + manaAmount); }

// The percentage is of the cap, not of the mana left: 10 percent of a cap of 200 adds 20.
void PlantData::RegenPercentMana(float percent) { RegenMana(static_cast<float>(maxMana) * percent / 100); }

void PlantData::IncreaseBaseMana(float mana) {
  // The cast drops the fraction: a cap of 50 raised by 25 percent gains 12 and becomes 62. The cap
  // has to grow before the fill, which clamps to it.
  maxMana += static_cast<int>(mana);
  SetMaxMana();
}

void PlantData::IncreaseBaseManaPercent(float percent) {
  IncreaseBaseMana(static_cast<float>(maxMana) * percent / 100);
}

void PlantData::ConsumeMana(float mana) { currentMana -= mana; }

void PlantData::SetMaxDamage(int damage) { maxDamage = std::max(maxDamage, damage); }

void PlantData::SetTakenDamage(int damage) {
  // The marker needs its own test, since -1 lies below any real hit and would never be replaced.
  // Hits of 40, 25 and 30 leave 25.
  if (takenDamage == kNoHit || damage < takenDamage) takenDamage = damage;
}

}  // namespace qm
