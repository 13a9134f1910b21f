/*
 * Backs a button that throws one enemy kind for a price in brains. Giving it an entry stores the
 * price and the callback and sets the known brains back to zero, so a new count has to be reported
 * before a tap on a priced entry can pass. The tap and the automatic throw end in the same
 * callback, which gets the whole entry.
 */
#include "arena/match/brains/throw_enemy_icon.h"

#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"

namespace qm {
namespace {

constexpr double kTapGuardSeconds = 0.2;

}  // namespace

QM_COMPONENT(ThrowEnemyIcon);

void ThrowEnemyIcon::Describe(Schema<ThrowEnemyIcon>& schema) {
  schema.Field("quantityTxt", &ThrowEnemyIcon::quantityTxt)
      .Field("enemyIcon", &ThrowEnemyIcon::enemyIcon)
      .Handler("OnClickThowEnemy", &ThrowEnemyIcon::OnClickThowEnemy);
}

void ThrowEnemyIcon::InitData(PvpBrainData data, OnUse callback) {
  brainData = std::move(data);
  onuseCallback = std::move(callback);
  hasEntry = true;
  totalBrain = 0;
  if (enemyIcon) enemyIcon->SetPicture(EnemyPortrait(brainData.MonsterId().value_or(0)));
  if (quantityTxt) quantityTxt->SetText(std::to_string(brainData.quantity));
}

void ThrowEnemyIcon::UpdateBrainQuantity(int brains) {
  totalBrain = brains;
  const bool grey = brains < GetBrainRequire();
  for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>()) image->SetGrey(grey);
}

void ThrowEnemyIcon::OnClickThowEnemy() {
  const double now = Time::Now();
  // The stamp starts at -1, so the first tap passes. A tap that cannot be paid for also sets the
  // stamp and holds back the next 0.2 seconds.
  if (clickTimeStamp >= 0 && Time::Between(clickTimeStamp, now) < kTapGuardSeconds) return;
  clickTimeStamp = now;
  if (!CanThrowEnemy()) return;
  if (onuseCallback) onuseCallback(brainData);
}

void ThrowEnemyIcon::BotAutoThrow() {
  if (hasEntry && onuseCallback) onuseCallback(brainData);
}

}  // namespace qm
