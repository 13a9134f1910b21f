/*
 * Shows two read-only lists on the farm: the shared reward pool and the activity log. A button
 * opens the panel, whose start runs Open: it raises the loading sign, awaits the fetch that the
 * concrete panel supplies, and goes on to ShowData only when a record has come. ShowData binds row
 * components to the record through the scroll list, and each row is numbered from its index.
 */
#include "farm/market/farm_pool_and_log.h"

#include "data/records/server_date.h"
#include "engine/scene/component_registry.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "farm/farming_manager.h"
#include "menu/settings/reward_log_panel_controller.h"
#include "network/api_controller.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {
namespace {

// Indices start at 0 and the shown numbers at 1, so index 0 reads "1.".
std::string RowNumber(int stt) { return fmt::format("{}.", stt + 1); }

/// Asks for a record once; null without an answer, or with one that has no `data`.
template <class T>
Task<std::shared_ptr<T>> Fetch(ServerPath path) {
  std::shared_ptr<T> record;
  // The lambda writes into record by reference; that holds because the await keeps this frame, and
  // so the variable, alive until the request is over. If the callback does not run, the null from
  // above is returned.
  co_await Api().GetDataFromServer(path, [&](const std::string& answer) { record = ReadData<T>(answer); });
  co_return record;
}

}  // namespace

void FarmRewardPoolResponseData::Describe(Schema<FarmRewardPoolResponseData>& schema) {
  schema.Field("moxa", &FarmRewardPoolResponseData::moxa).Field("actives", &FarmRewardPoolResponseData::actives);
}

void FarmActiveLogData::Describe(Schema<FarmActiveLogData>& schema) {
  schema.Field("createdAt", &FarmActiveLogData::createdAt).Field("description", &FarmActiveLogData::description);
}

DateTime FarmActiveLogData::Date() const { return ServerDate(createdAt); }

std::string PoolText(int moxa) { return Localize("Farming", "fm_pool", FormatN0(moxa)); }

// The panels
// -------------------------------------------------------------------------------------------------

void FarmListPanel::Describe(Schema<FarmListPanel>& schema) {
  schema.Base<Popup>().Field("scrollRect", &FarmListPanel::scrollRect).Field("content", &FarmListPanel::content);
  schema.Field("itemTemplate", &FarmListPanel::itemTemplate).Field("loadingPanel", &FarmListPanel::loadingPanel);
}

Task<> FarmListPanel::Open() {
  loadingPanel->SetActive(true);
  // Virtual, so that both panels share this sequence. The result is left in the panel's own field,
  // which HasData then tests; ShowData dereferences it without a check and must not run before.
  co_await GetRewardLogs();
  if (!HasData()) co_return;
  loadingPanel->SetActive(false);
  ShowData();
}

// Defined here and not in the header, so only panels in this file can instantiate it; a list panel
// elsewhere would need the definition moved to the header.
template <class Row>
void FarmListPanel::ShowRows(std::size_t count, std::function<void(Row&, int)> fill) {
  scrollRect->Bind<Row>(itemTemplate, count, std::move(fill));
}

// The reward pool
// -------------------------------------------------------------------------------------------------

QM_COMPONENT(FarmPoolRewardItemController);
QM_COMPONENT(FarmPoolRewardPanelController);
QM_COMPONENT(FarmPoolRewardBtnController);

void FarmPoolRewardItemController::Describe(Schema<FarmPoolRewardItemController>& schema) {
  schema.Field("sttText", &FarmPoolRewardItemController::sttText)
      .Field("activityTxt", &FarmPoolRewardItemController::activityTxt);
}

void FarmPoolRewardItemController::InitData(int stt, const std::string& activity) {
  sttText->SetText(RowNumber(stt));
  activityTxt->SetText(activity);
}

void FarmPoolRewardPanelController::Describe(Schema<FarmPoolRewardPanelController>& schema) {
  schema.Base<FarmListPanel>().Field("poolText", &FarmPoolRewardPanelController::poolText);
}

Task<> FarmPoolRewardPanelController::GetRewardLogs() {
  rewardPoolData = co_await Fetch<FarmRewardPoolResponseData>(Subdirectory::FarmPool);
}

void FarmPoolRewardPanelController::ShowData() {
  poolText->SetText(PoolText(rewardPoolData->moxa));
  // The filler holds its own shared pointer, so the entries it reads stay alive for as long as the
  // filler does, even if the panel's field is replaced. at() throws on an index outside the list.
  ShowRows<FarmPoolRewardItemController>(rewardPoolData->actives.size(),
                                         [pool = rewardPoolData](FarmPoolRewardItemController& row, int index) {
                                           row.InitData(index, pool->actives.at(static_cast<size_t>(index)));
                                         });
}

void FarmPoolRewardBtnController::Describe(Schema<FarmPoolRewardBtnController>& schema) {
  schema.Field("poolRewardPanel", &FarmPoolRewardBtnController::poolRewardPanel)
      .Handler("OnClickPoolRewardBtn", &FarmPoolRewardBtnController::OnClickPoolRewardBtn);
}

// Each click makes a new panel, which fetches the pool afresh.
void FarmPoolRewardBtnController::OnClickPoolRewardBtn() { OpenOnFarm(poolRewardPanel); }

// The activity log
// -------------------------------------------------------------------------------------------------

QM_COMPONENT(FarmActiveLogItemController);
QM_COMPONENT(FarmActiveLogPanelController);
QM_COMPONENT(FarmActiveLogBtnController);

void FarmActiveLogItemController::Describe(Schema<FarmActiveLogItemController>& schema) {
  using Self = FarmActiveLogItemController;
  schema.Field("sttText", &Self::sttText).Field("dateTxt", &Self::dateTxt).Field("activityTxt", &Self::activityTxt);
}

void FarmActiveLogItemController::InitData(int stt, const FarmActiveLogData& data) {
  sttText->SetText(RowNumber(stt));
  dateTxt->SetText(ShortDate(data.Date()));
  activityTxt->SetText(data.description);
}

void FarmActiveLogPanelController::Describe(Schema<FarmActiveLogPanelController>& schema) {
  schema.Base<FarmListPanel>();
}

Task<> FarmActiveLogPanelController::GetRewardLogs() {
  // HasData looks at the pointer and not at the size: a log that arrives empty still ends the
  // loading and gives a list of zero rows.
  activeLogs = co_await Fetch<RecordList<FarmActiveLogData>>(Subdirectory::FarmLog);
}

void FarmActiveLogPanelController::ShowData() {
  ShowRows<FarmActiveLogItemController>(activeLogs->size(),
                                        [logs = activeLogs](FarmActiveLogItemController& row, int index) {
                                          // The list holds pointers to its entries, hence the
                                          // dereference; an entry must not be null.
                                          row.InitData(index, *logs->at(static_cast<size_t>(index)));
                                        });
}

void FarmActiveLogBtnController::Describe(Schema<FarmActiveLogBtnController>& schema) {
  schema.Field("activeLogPanel", &FarmActiveLogBtnController::activeLogPanel)
      .Handler("OnClickBtn", &FarmActiveLogBtnController::OnClickBtn);
}

void FarmActiveLogBtnController::OnClickBtn() { OpenOnFarm(activeLogPanel); }

}  // namespace qm
