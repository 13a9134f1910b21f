/*
 * Ties an arena match's level and result to their serial keys, and picks the enemies that the
 * level sends. Each random pick writes the reduced quota back into the level's own list, so the
 * record changes as the match runs and later picks depend on earlier ones. The strongest kind is
 * searched for once and then remembered in the record.
 */
#include "data/records/modes/pvp_level_data.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/serial/schema.h"

namespace qm {

void PvpEnemyData::Describe(Schema<PvpEnemyData>& schema) {
  schema.Field("monsterId", &PvpEnemyData::monsterId)
      .Field("quantity", &PvpEnemyData::quantity)
      .Field("brain", &PvpEnemyData::brain)
      .Field("type", &PvpEnemyData::type);
}

void PvpBrainData::Describe(Schema<PvpBrainData>& schema) {
  schema.Field("monsterId", &PvpBrainData::monsterId).Field("quantity", &PvpBrainData::quantity);
}

std::optional<int> PvpBrainData::MonsterId() const { return ParseInt(monsterId); }

// enemyHasMaxPowerId has no key here because it is a cached answer, not part of the level's data.
void PvpLevelData::Describe(Schema<PvpLevelData>& schema) {
  schema.Field("level", &PvpLevelData::level)
      .Field("powerLevel", &PvpLevelData::powerLevel)
      .Field("monster", &PvpLevelData::monster)
      .Field("braindata", &PvpLevelData::braindata)
      .Field("wave", &PvpLevelData::wave)
      .Field("wavetime", &PvpLevelData::wavetime)
      .Field("time", &PvpLevelData::time)
      .Field("id", &PvpLevelData::id)
      .Field("pvpId", &PvpLevelData::pvpId);
}

int PvpLevelData::GetEnemyIdHasQuota() {
  // Drawing at random until a kind with quota comes up would never end once all are spent, so draw among those.
  std::vector<PvpEnemyData*> open;
  // Taken by reference because the pointers must lead into monster itself; a copy would lose the
  // reduced quota.
  for (PvpEnemyData& kind : monster) {
    if (kind.Quantity() > 0) open.push_back(&kind);
  }
  if (open.empty()) return 0;
  PvpEnemyData& picked = *open[Random::Range(0, static_cast<int>(open.size()))];
  // A limited kind goes from 3 to 2. One without a limit stores 999, but Quantity() goes on
  // answering 1000 for it, so it never runs out.
  picked.quantity = picked.Quantity() - 1;
  return picked.monsterId;
}

int PvpLevelData::GetEnemyHasMaxPower(const std::function<int(int monsterId)>& powerOf) {
  // 0 means not yet worked out. Once a kind is found, a different powerOf no longer changes the
  // answer; while none has power, each call searches again.
  if (enemyHasMaxPowerId != 0) return enemyHasMaxPowerId;
  int best = 0;
  for (const PvpEnemyData& kind : monster) {
    // Only a strictly greater power replaces the best, so with powers 40, 70, 70 the second kind
    // wins.
    if (const int power = powerOf(kind.monsterId); power > best) {
      best = power;
      enemyHasMaxPowerId = kind.monsterId;
    }
  }
  return enemyHasMaxPowerId;
}

// Goes by the stored quantity, not by Quantity(), and so ignores the type.
bool PvpLevelData::CheckQuota(int id) const {
  return std::ranges::any_of(monster,
                             [id](const PvpEnemyData& kind) { return kind.monsterId == id && kind.HasQuota(); });
}

void PvpEndGameBotData::Describe(Schema<PvpEndGameBotData>& schema) { schema.Field("HP", &PvpEndGameBotData::hp); }

void PvpEndGameResultData::Describe(Schema<PvpEndGameResultData>& schema) {
  schema.Field("pvpId", &PvpEndGameResultData::pvpId)
      .Field("seasonId", &PvpEndGameResultData::seasonId)
      .Field("result", &PvpEndGameResultData::result)
      .Field("competitorElo", &PvpEndGameResultData::competitorElo)
      .Field("heros", &PvpEndGameResultData::heros)
      .Field("herosEnemy2", &PvpEndGameResultData::herosEnemy2)
      .Field("killedEnemy1", &PvpEndGameResultData::killedEnemy1)
      .Field("killedEnemy2", &PvpEndGameResultData::killedEnemy2);
}

}  // namespace qm
