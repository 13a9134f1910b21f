#pragma once

#include <vector>

#include "ads/ads_types.h"
#include "engine/serial/schema.h"

namespace qm {

/// How often one segment of players meets an interstitial.
struct AdsFullCondition {
  static constexpr int kNeverOnPause = -1;

  static void Describe(Schema<AdsFullCondition>& schema);

  /// The progress from which there are any.
  int chap = 0;
  int level = 0;
  /// How many chances at each position pass without one.
  int pauseCount = 0;
  int failCount = 0;
  int winCount = 0;
  /// Game seconds between two.
  int timeCheck = 0;
};

/// The conditions of every segment, segment 1 first.
struct AdsClassifyData {
  static void Describe(Schema<AdsClassifyData>& schema);

  std::vector<AdsFullCondition> adsFullConditions;
};

/// Spaces interstitials out: by the player's progress, by counters of the chances let pass, and by time.
class InterstitialGate {
 public:
  struct Progress {
    int nextChapter;
    int nextLevel;
  };

  /// Asking counts as a chance at that position.
  bool Ask(const AdsFullCondition& condition, Progress progress, AdsFullPosition position, double now);
  void StampTime(double now) { timeStamp = now; }
  /// Whoever has just watched a video is spared for a few more battles.
  void ResetBattleCounters() { winCount = failCount = 0; }

 private:
  bool IsTurnOf(AdsFullPosition position, const AdsFullCondition& condition);

  int pauseCount = 0;
  int winCount = 0;
  int failCount = 0;
  double timeStamp = -1000;
};

}  // namespace qm
