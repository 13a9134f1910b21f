/*
 * Fills the season's reward popup and switches between its two pages. The popup passes the tiers
 * to the pool list, which keeps them and binds one row to each. The page buttons only play an
 * animation and swap places; they load nothing.
 */
#include "arena/lobby/pvp_reward_popup.h"

#include "arena/lobby/arena_rules.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

QM_COMPONENT(RewardPoolElement);
QM_COMPONENT(RewardPoolPopup);
QM_COMPONENT(PvpRewardPopup);

void RewardPoolElement::Describe(Schema<RewardPoolElement>& schema) {
  using Self = RewardPoolElement;
  schema.Field("indexImg", &Self::indexImg).Field("indexSprites", &Self::indexSprites);
  schema.Field("rankTitleTxt", &Self::rankTitleTxt).Field("numberTxt", &Self::numberTxt);
  schema.Field("poolTxt", &Self::poolTxt).Field("perTxt", &Self::perTxt);
}

// The share of a single player is worked out from the tier's pool and its player count together,
// while the pool itself is shown as a percentage.
void RewardPoolElement::InitData(const RewardPvp& tier, int index) {
  rankTitleTxt->SetText(tier.name);
  numberTxt->SetText(DefaultNumberText(tier.maxPlayer));
  poolTxt->SetText(DefaultNumberText(tier.pool) + "%");
  perTxt->SetText(SharePerPlayerText(tier.pool, tier.maxPlayer));
  // The index counts from 0, so with three medals rows 0 to 2 get one and row 3 hides the image.
  // Hiding is explicit because a cell may be bound again to another row and would otherwise keep
  // its old medal.
  const bool medalled = index >= 0 && index < std::ssize(indexSprites);
  indexImg->GetNode().SetActive(medalled);
  if (medalled) indexImg->SetPicture(indexSprites[index]);
}

void RewardPoolPopup::Describe(Schema<RewardPoolPopup>& schema) {
  schema.Field("scrollRect", &RewardPoolPopup::scrollRect).Field("poolElement", &RewardPoolPopup::poolElement);
}

// The tiers go into the member before Bind, because the callback reads them from there whenever a
// cell is filled; the argument is gone by then.
void RewardPoolPopup::InitData(RecordList<RewardPvp> tiers) {
  rewards = std::move(tiers);
  scrollRect->Bind<RewardPoolElement>(poolElement, rewards.size(),
                                      [this](RewardPoolElement& cell, int i) { cell.InitData(*rewards[i], i); });
}

void PvpRewardPopup::Describe(Schema<PvpRewardPopup>& schema) {
  using Self = PvpRewardPopup;
  schema.Base<Popup>().Field("animator", &Self::animator).Field("rewardPool", &Self::rewardPool);
  schema.Field("scrollLeftBtn", &Self::scrollLeftBtn).Field("scrollRightBtn", &Self::scrollRightBtn);
  schema.Handler("OnClickLeftPopup", &Self::OnClickLeftPopup).Handler("OnClickRightPopup", &Self::OnClickRightPopup);
  schema.Handler("OnClickClosePopup", &Self::OnClickClosePopup);
}

void PvpRewardPopup::InitData(RecordList<RewardPvp> tiers) { rewardPool->InitData(std::move(tiers)); }

// The clip is named for the opposite side to the button. Afterwards only the right button is
// visible, so the next tap can only lead back.
void PvpRewardPopup::OnClickLeftPopup() {
  animator->Play("OnRight");
  scrollLeftBtn->GetNode().SetActive(false);
  scrollRightBtn->GetNode().SetActive(true);
}

// The mirror of the left handler: it leaves only the left button visible.
void PvpRewardPopup::OnClickRightPopup() {
  animator->Play("OnLeft");
  scrollLeftBtn->GetNode().SetActive(true);
  scrollRightBtn->GetNode().SetActive(false);
}

}  // namespace qm
