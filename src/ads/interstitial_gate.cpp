/*
 * Decides whether a chance for an interstitial is taken. Progress is tested first, then the
 * position's own counter, then the time since the last stamp, and the first refusal ends the test.
 */
#include "ads/interstitial_gate.h"

#include "engine/base/time.h"

namespace qm {
namespace {

bool CountChance(int& skipped, int toSkip) {
  // With toSkip at 2, two chances are let pass, the third is due and the count restarts; at 0 each
  // chance is due.
  const bool due = skipped >= toSkip;
  skipped = due ? 0 : skipped + 1;
  return due;
}

}  // namespace

void AdsFullCondition::Describe(Schema<AdsFullCondition>& schema) {
  schema.Field("Chap", &AdsFullCondition::chap)
      .Field("Level", &AdsFullCondition::level)
      .Field("PauseCount", &AdsFullCondition::pauseCount)
      .Field("FailCount", &AdsFullCondition::failCount)
      .Field("WinCount", &AdsFullCondition::winCount)
      .Field("TimeCheck", &AdsFullCondition::timeCheck);
}

void AdsClassifyData::Describe(Schema<AdsClassifyData>& schema) {
  schema.Field("adsFullConditions", &AdsClassifyData::adsFullConditions);
}

bool InterstitialGate::Ask(const AdsFullCondition& condition, Progress progress, AdsFullPosition position, double now) {
  const bool farEnough = progress.nextChapter > condition.chap || progress.nextLevel >= condition.level;
  // A due turn that comes too early is used up: its counter has already gone back to 0 when the
  // time is compared.
  return farEnough && IsTurnOf(position, condition) && Time::Between(timeStamp, now) > condition.timeCheck;
}

bool InterstitialGate::IsTurnOf(AdsFullPosition position, const AdsFullCondition& condition) {
  switch (position) {
    case AdsFullPosition::pausepopup: {
      // Passed on as it is, -1 would make each pause due, since a count of 0 already exceeds it.
      const bool never = condition.pauseCount == AdsFullCondition::kNeverOnPause;
      return CountChance(pauseCount, never ? std::numeric_limits<int>::max() : condition.pauseCount);
    }
    case AdsFullPosition::winpopup:
      return CountChance(winCount, condition.winCount);
    case AdsFullPosition::losepopup:
      return CountChance(failCount, condition.failCount);
  }
  return true;
}

}  // namespace qm
