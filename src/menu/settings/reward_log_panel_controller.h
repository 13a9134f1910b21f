#pragma once

#include "data/records/record_list.h"
#include "engine/base/date_time.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class OptimizedScrollRect;
class Text;

/// One reward that the server has recorded for the player.
struct RewardLogData {
  static void Describe(Schema<RewardLogData>& schema);
  DateTime Date() const;

  float amount = 0;
  std::string refId, description, activity, userId, createdAt, id;
};

/// The date as the player's language writes it short.
std::string ShortDate(DateTime utc);

/// One row of the log.
class RewardLogItemController : public Component {
 public:
  static void Describe(Schema<RewardLogItemController>& schema);

  void InitData(int index, const RewardLogData& reward);

 private:
  Ref<Text> sttText, dateTxt, activityTxt, rewardAmountTxt;
};

/// The rewards that the server has recorded, fetched once when the dialog opens.
class RewardLogPanelController : public Popup {
 public:
  static void Describe(Schema<RewardLogPanelController>& schema);

  void OnStart() override;
  /// Stores the server's list; an empty one when none came.
  Task<> GetRewardLogs();

 private:
  Task<> Open();

  Ref<OptimizedScrollRect> scrollRect;
  Template itemTemplate;
  Ref<Node> loadingPanel;
  RecordList<RewardLogData> rewardLogs;
};

}  // namespace qm
