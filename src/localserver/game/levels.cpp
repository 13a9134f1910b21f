#include "localserver/game/levels.h"

#include <cmath>

#include "localserver/base/dice.h"
#include "localserver/base/refusal.h"

namespace qm::localserver {
namespace {

/// A little under the power of a new player's lineup.
constexpr double kPowerAtStrengthOne = 1200;
/// A lineup of a level's strength makes short work of a few enemies and struggles against many, so the stated power
/// grows with their number: as this root of their share of so many. Then a lineup at the stated power usually wins,
/// and one at half of it usually loses.
constexpr double kEnemiesAtFullPower = 15;
constexpr double kEnemiesExponent = 0.34;

constexpr int kFirstWavePause = 2;
/// Added to the pause between groups.
constexpr int kRestAfterWave = 5;
/// About what a fairly matched lineup needs to fell one enemy.
constexpr int kSecondsPerEnemy = 3;
constexpr int kGroupsPerWave = 3;

constexpr int kMiniBossEvery = 5;
constexpr int kSpecialEvery = 3;
constexpr std::array kSpecialRewards{"gold", "exp", "greenCrystal"};

/// What a mini-boss or a boss adds to a level.
struct Rank {
  /// A boss's own is in the monster table.
  double power;
  double prize;
  const char* box;
  int boxChance;
};
constexpr Rank kOrdinary{1, 1, "boxC", 5};
constexpr Rank kMiniBoss{1.05, 1.5, "boxB", 25};
constexpr Rank kBoss{1, 2, "boxA", 60};

int Round(double value) { return static_cast<int>(std::lround(value)); }
int RoundToTens(double value) { return 10 * Round(value / 10); }
int MonsterId(int chapter, int kind) { return 1000 * chapter + kind; }

/// What the number of ordinary enemies adds to the power that a level calls for; a boss fights alone.
double CrowdFactor(const Chapter& chapter, int level, bool boss) {
  if (boss) return 1;
  const double enemies = Round(chapter.At(chapter.waves, level)) * std::ceil(chapter.At(chapter.crowd, level));
  return std::pow(enemies / kEnemiesAtFullPower, kEnemiesExponent);
}

template <class Predicate>
std::vector<const MonsterKind*> KindsWhere(const Tables& tables, Predicate predicate) {
  std::vector<const MonsterKind*> kinds;
  for (const MonsterKind& kind : tables.monsters) {
    if (std::invoke(predicate, kind)) kinds.push_back(&kind);
  }
  return kinds;
}

const MonsterKind* BossOf(const Tables& tables, LevelId id) {
  const std::vector<int>& levels = tables.GetChapter(id.chapter).bossLevels;
  const auto place = std::ranges::find(levels, id.level);
  return place == levels.end() ? nullptr : KindsWhere(tables, &MonsterKind::IsBoss).at(place - levels.begin());
}

/// The mini-bosses take turns on every fifth level that has no boss.
const MonsterKind* MiniBossOf(const Tables& tables, LevelId id) {
  if (id.level % kMiniBossEvery != 0 || BossOf(tables, id)) return nullptr;
  const auto bossesBefore =
      std::ranges::count_if(tables.GetChapter(id.chapter).bossLevels, [&](int level) { return level < id.level; });
  const auto kinds = KindsWhere(tables, &MonsterKind::IsMiniBoss);
  return kinds[(id.level / kMiniBossEvery - 1 - bossesBefore) % kinds.size()];
}

/// Groups are joined by "_", and the enemies of a group by "-".
std::string WaveText(int chapter, const std::vector<int>& kinds, int groupSize) {
  std::string text;
  for (int i = 0; i < std::ssize(kinds); ++i) {
    if (i > 0) text += i % groupSize == 0 ? '_' : '-';
    text += std::to_string(MonsterId(chapter, kinds[i]));
  }
  return text;
}

void AddWaves(const Tables& tables, Level& level, const MonsterKind* miniBoss) {
  const LevelId id = level.id;
  const Chapter& chapter = tables.GetChapter(id.chapter);
  const auto cast =
      KindsWhere(tables, [&](const auto& kind) { return kind.debut > 0 && LevelId{1, kind.debut} <= id; });
  // A kind is sure to show on the level of its debut.
  auto debutants = KindsWhere(tables, [&](const auto& kind) { return LevelId{1, kind.debut} == id; });
  Dice dice(0, id.Text());

  const int waveCount = Round(chapter.At(chapter.waves, id.level));
  const int crowd = static_cast<int>(std::ceil(chapter.At(chapter.crowd, id.level)));
  const int groupSize = (crowd + kGroupsPerWave - 1) / kGroupsPerWave;
  for (int wave = 0; wave < waveCount; ++wave) {
    std::vector<int> kinds(crowd);
    for (int& kind : kinds) kind = dice.Pick(cast)->kind;
    if (!debutants.empty()) {
      kinds.back() = debutants.back()->kind;
      debutants.pop_back();
    }
    if (wave == waveCount - 1) {
      kinds.push_back((miniBoss ? miniBoss : cast.front())->kind);
    } else {
      level.specialPlaces += crowd;
    }
    level.waves.push_back(WaveText(id.chapter, kinds, groupSize));
    level.groupPauses.push_back(groupSize * kSecondsPerEnemy);
    level.wavePauses.push_back(wave == 0 ? kFirstWavePause : level.groupPauses.back() + kRestAfterWave);
  }

  if (id.level % kSpecialEvery == 0) {
    level.specials = groupSize;
    level.specialReward = kSpecialRewards[(id.level / kSpecialEvery - 1) % kSpecialRewards.size()];
  }
}

/// The client scales ordinary monsters by the level's rate, but a boss comes as the table has it.
double MonsterStrength(const Tables& tables, int chapterNumber, const MonsterKind& kind) {
  const Chapter& chapter = tables.GetChapter(chapterNumber);
  for (const int level : chapter.bossLevels) {
    if (BossOf(tables, {chapterNumber, level}) == &kind) return chapter.At(chapter.strength, level);
  }
  return chapter.At(chapter.strength, 1);
}

}  // namespace

Level MakeLevel(const Tables& tables, LevelId id) {
  const Chapter& chapter = tables.GetChapter(id.chapter);
  Require(id.level >= 1 && id.level <= chapter.levels, "There is no such level.", Status::NotFound);
  const MonsterKind* boss = BossOf(tables, id);
  const MonsterKind* miniBoss = MiniBossOf(tables, id);
  const Rank& rank = boss ? kBoss : miniBoss ? kMiniBoss : kOrdinary;
  const double strength = chapter.At(chapter.strength, id.level);
  const double calledFor = (boss ? boss->power : rank.power) * CrowdFactor(chapter, id.level, boss);

  Level level{.id = id,
              .gold = RoundToTens(chapter.At(chapter.gold, id.level) * rank.prize),
              .exp = RoundToTens(chapter.At(chapter.exp, id.level) * rank.prize),
              .power = RoundToTens(kPowerAtStrengthOne * strength * calledFor),
              .monsterRate = std::round(100 * strength / chapter.At(chapter.strength, 1)) / 100,
              .box = rank.box,
              .boxChance = rank.boxChance,
              .boss = boss};
  if (boss) {
    level.waves = {WaveText(id.chapter, {boss->kind}, 1)};
    level.groupPauses = level.wavePauses = {0};
  } else {
    AddWaves(tables, level, miniBoss);
  }
  return level;
}

LevelId LevelAfter(const Tables& tables, LevelId id) {
  return id.level < tables.GetChapter(id.chapter).levels ? LevelId{id.chapter, id.level + 1}
                                                         : LevelId{id.chapter + 1, 1};
}

Json LevelView(const Level& level) {
  return {{"chapter", level.id.chapter},  {"level", level.id.level},
          {"expReward", level.exp},       {"goldReward", level.gold},
          {"powerLevel", level.power},    {"dropItemRate", level.boxChance},
          {"waves", level.waves},         {"monsterTime", level.groupPauses},
          {"waveTime", level.wavePauses}, {"specialMonster", level.specials}};
}

Json MonsterView(const Tables& tables, int chapter, const MonsterKind& kind) {
  const int id = MonsterId(chapter, kind.kind);
  const double strength = MonsterStrength(tables, chapter, kind);
  const int health = RoundToTens(kind.health * strength);
  const Json stats{{"HP", health},     {"MaxHP", health},     {"ATK", Round(kind.attack * strength)},
                   {"AS", kind.speed}, {"DEF", kind.defence}, {"FR", 0},
                   {"MS", kind.pace},  {"RANGE", kind.range}};
  const Json skill{{"skillCC", {{"stunTime", kind.stunTime}, {"stunDmg", Round(kind.stunDamage * strength)}}},
                   {"skillDmg", {{"aoeDmg", Round(kind.skillDamage * strength)}}},
                   {"skillBuff", {{"hpPercent", kind.healPercent}, {"defPercent", kind.defencePercent}}}};
  const Json minions = ArrayOf(kind.minions, [&](const auto& kinds) { return WaveText(chapter, kinds, 1); });
  const Json drops = ArrayOf(kSpecialRewards, [](const char* type) { return Json{{"type", type}, {"amount", 1}}; });
  return {{"monsterId", id},
          {"name", kind.names.at((chapter - 1) % kind.names.size())},
          {"stats", stats},
          {"meta_data", {{"waves", minions}, {"skill", skill}, {"rewards", drops}}},
          {"skinId", kind.skin.empty() ? std::to_string(id) : kind.skin},
          {"drop", {{"shard", 0}, {"crystal", 1}, {"holycrystal", 0}}},
          {"isBoss", kind.IsBoss()}};
}

}  // namespace qm::localserver
