/*
 * Fills the double-reward panel and spends its item. Init reads the event, the item and the end
 * time from the shared data and starts a countdown; a granted use writes the new end time into
 * that data and runs Init again. Closing plays an animation before the node is hidden.
 */
#include "menu/levels/double_reward_panel_controller.h"

#include "cards/event_icons.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/shell/mng_menu.h"
#include "network/api_controller.h"
#include "network/envelope.h"
#include "network/subdirectory.h"

namespace qm {
namespace {

constexpr int kCloseMilliseconds = 200;

}  // namespace

QM_COMPONENT(DoubleRewardPanelController);

void DoubleRewardPanelController::Describe(Schema<DoubleRewardPanelController>& schema) {
  using Self = DoubleRewardPanelController;
  schema.Field("itemQuantityTxt", &Self::itemQuantityTxt).Field("remainTimeTxt", &Self::remainTimeTxt);
  schema.Field("useBtn", &Self::useBtn).Field("noEventGo", &Self::noEventGo);
  schema.Field("specicalEventIcon", &Self::specicalEventIcon);
  schema.Handler("Open", &Self::Open).Handler("OnClickClose", &Self::OnClickClose);
  schema.Handler("OnUseItem", &Self::OnUseItem).Handler("OnClickItemX2", &Self::OnClickItemX2);
}

void DoubleRewardPanelController::Init() {
  // This can be null; the quantity then counts as 0 and OnUseItem returns early.
  itemData = Database().GetStorageItemWithId(EnumName(ItemType::x2event));
  const auto& events = Data().pveEventData->specialmonster;
  const bool eventRuns = !events.empty();

  noEventGo->SetActive(!eventRuns);
  useBtn->GetNode().Parent()->SetActive(eventRuns);
  if (eventRuns) {
    // Init runs again after each granted use. Without the stop, the old countdown would go on
    // writing to the same text as the new one.
    StopAllRoutines();
    StartRoutine(CalculateRemainTime());
    specicalEventIcon->InitData(*events.front());
  } else {
    specicalEventIcon->SetActive(false);
  }

  const int quantity = itemData ? itemData->quantity : 0;
  itemQuantityTxt->SetText(fmt::format("x{}", quantity));
  useBtn->SetInteractable(eventRuns && quantity > 0);
}

Routine DoubleRewardPanelController::CalculateRemainTime() {
  // The time left is read once and then counted down, so a changed end time shows only after Init
  // has started a new routine.
  auto left = std::chrono::duration_cast<std::chrono::seconds>(User().EndTimeX2() - ServerNow()).count();
  while (left > 0) {
    // The count drops before it is shown: from 3 seconds the text reads 2, 1, 0. With no time left
    // the text isn't touched.
    remainTimeTxt->SetText(ToolHelper::FormatHoursMinutesSeconds(static_cast<float>(--left)));
    co_await RealSeconds(1);
  }
}

Task<> DoubleRewardPanelController::OnUseItem() {
  if (!tapGuard.Accept() || !itemData || itemData->quantity <= 0) co_return;
  // Init can replace itemData during the request; this copy keeps the item that was used alive and
  // lowers the right quantity.
  const auto item = itemData;
  std::shared_ptr<UserData> user;
  co_await Api().PostDataToServer(Subdirectory::UseItem, ToJson(UseItemRequest{.itemType = item->type}),
                                  [&](const std::string& answer) { user = ReadGranted<UserData>(answer); });
  if (!user) co_return;
  User().endTimeX2 = user->endTimeX2;
  User().x2RewardTime = user->x2RewardTime;
  item->quantity -= 1;
  // A panel closed during the request is left alone, since its next enabling runs Init anyway.
  if (IsActiveAndEnabled()) Init();
}

void DoubleRewardPanelController::OnClickItemX2() { Menu().OnClickShop(kShopItems); }

Task<> DoubleRewardPanelController::OnClickClose() {
  Get<Animator>()->Play("Off");
  co_await Delay(kCloseMilliseconds);
  SetActive(false);
}

}  // namespace qm
