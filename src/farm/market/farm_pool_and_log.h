#pragma once

#include "data/records/record_list.h"
#include "engine/base/date_time.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class OptimizedScrollRect;
class Text;

/// The farm's shared reward pool, in tokens, and the texts that the server tells about it.
struct FarmRewardPoolResponseData {
  static void Describe(Schema<FarmRewardPoolResponseData>& schema);

  int moxa = 0;
  std::vector<std::string> actives;
};

/// Something that happened on the player's farm.
struct FarmActiveLogData {
  static void Describe(Schema<FarmActiveLogData>& schema);
  DateTime Date() const;

  std::string createdAt, description;
};

/// "Pool: " and the size, grouped and in the pool's colour.
std::string PoolText(int moxa);

/// One text about the pool.
class FarmPoolRewardItemController : public Component {
 public:
  static void Describe(Schema<FarmPoolRewardItemController>& schema);

  void InitData(int stt, const std::string& activity);

 private:
  Ref<Text> sttText, activityTxt;
};

/// A read-only list of the farm, fetched once when the panel opens. Without an answer it goes on loading until it is
/// closed.
class FarmListPanel : public Popup {
 public:
  static void Describe(Schema<FarmListPanel>& schema);

  virtual Task<> GetRewardLogs() = 0;

 protected:
  /// Fills the list with `count` rows, of which `fill` gives row i its entry.
  template <class Row>
  void ShowRows(std::size_t count, std::function<void(Row&, int)> fill);

 private:
  void OnStart() override { Open(); }
  Task<> Open();
  virtual bool HasData() const = 0;
  /// Once the data has come.
  virtual void ShowData() = 0;

  Ref<OptimizedScrollRect> scrollRect;
  Ref<Node> content;
  Template itemTemplate;
  Ref<Node> loadingPanel;
};

/// The reward pool.
class FarmPoolRewardPanelController : public FarmListPanel {
 public:
  static void Describe(Schema<FarmPoolRewardPanelController>& schema);

  Task<> GetRewardLogs() override;

 private:
  bool HasData() const override { return rewardPoolData != nullptr; }
  void ShowData() override;

  Ref<Text> poolText;
  std::shared_ptr<FarmRewardPoolResponseData> rewardPoolData;
};

/// One entry of the activity log: its number, its day and what happened.
class FarmActiveLogItemController : public Component {
 public:
  static void Describe(Schema<FarmActiveLogItemController>& schema);

  void InitData(int stt, const FarmActiveLogData& data);

 private:
  Ref<Text> sttText, dateTxt, activityTxt;
};

/// The activity log.
class FarmActiveLogPanelController : public FarmListPanel {
 public:
  static void Describe(Schema<FarmActiveLogPanelController>& schema);

  Task<> GetRewardLogs() override;

 private:
  bool HasData() const override { return activeLogs != nullptr; }
  void ShowData() override;

  std::shared_ptr<RecordList<FarmActiveLogData>> activeLogs;
};

class FarmPoolRewardBtnController : public Component {
 public:
  static void Describe(Schema<FarmPoolRewardBtnController>& schema);

  void OnClickPoolRewardBtn();

 private:
  Template poolRewardPanel;
};

class FarmActiveLogBtnController : public Component {
 public:
  static void Describe(Schema<FarmActiveLogBtnController>& schema);

  void OnClickBtn();

 private:
  Template activeLogPanel;
};

}  // namespace qm
