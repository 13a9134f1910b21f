#pragma once

#include <functional>

#include "data/records/battle/end_pve.h"

namespace qm {

/// One enemy kind of a match, with its quota.
struct PvpEnemyData {
  static constexpr char kLimit[] = "limit";
  /// What a kind without a limit counts as having.
  static constexpr int kUnlimited = 1000;

  static void Describe(Schema<PvpEnemyData>& schema);

  /// The quota that a pick draws on.
  int Quantity() const { return type == kLimit ? quantity : kUnlimited; }
  bool HasQuota() const { return quantity > 0; }

  int monsterId = 0;
  int quantity = 0;
  int brain = 0;
  std::string type = kLimit;
};

/// An enemy that brains buy: one throw button.
struct PvpBrainData {
  static void Describe(Schema<PvpBrainData>& schema);

  /// The enemy id, if the text is one.
  std::optional<int> MonsterId() const;

  /// The id as decimal digits.
  std::string monsterId;
  /// Brains for one throw.
  int quantity = 0;
};

/// The level of one arena match. The match changes its quotas as it picks, so one record serves one match.
struct PvpLevelData {
  /// The waves use their counts in turn, by index modulo this.
  static constexpr int kWaveCycle = 3;

  static void Describe(Schema<PvpLevelData>& schema);

  /// Draws a kind with quota left and takes one from it. 0 when there is no kind, or none with quota.
  int GetEnemyIdHasQuota();
  /// The kind of the greatest power, by `powerOf`; 0 when none has any. The first answer is kept.
  int GetEnemyHasMaxPower(const std::function<int(int monsterId)>& powerOf);
  bool CheckQuota(int id) const;
  /// Whether the waves can run: kinds, counts and a gap.
  bool IsPlayable() const { return !monster.empty() && !wave.empty() && !wavetime.empty(); }

  int level = 0;
  int powerLevel = 0;
  std::vector<PvpEnemyData> monster;
  std::vector<PvpBrainData> braindata;
  std::vector<int> wave;
  std::vector<int> wavetime;
  int time = 0;
  std::string id;
  std::string pvpId;

  /// Worked out on the first ask.
  int enemyHasMaxPowerId = 0;
};

/// How an opponent's plant ended a match.
struct PvpEndGameBotData {
  static void Describe(Schema<PvpEndGameBotData>& schema);

  float hp = 0;  ///< In percent.
};

/// The result of an arena match, which is sent enciphered.
struct PvpEndGameResultData {
  static void Describe(Schema<PvpEndGameResultData>& schema);

  std::string pvpId;
  std::string seasonId;
  std::string result;  ///< "win" or "lose".
  int competitorElo = 0;
  /// Side 1's plants, then side 2's, each in roster order.
  std::vector<EndGameHeroData> heros;
  std::vector<PvpEndGameBotData> herosEnemy2;
  int killedEnemy1 = 0;
  int killedEnemy2 = 0;
};

}  // namespace qm
