#pragma once

#include <vector>

#include "data/records/recurring/mission_data.h"
#include "engine/draw/picture.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class DistributeImage;
class Image;
class Text;
class VideoAdsBtnController;

/// One step of the advert ladder: its reward, its number, and whether it is paid or next.
class AdsMissionItemController : public Component {
 public:
  static void Describe(Schema<AdsMissionItemController>& schema);

  void InitData(const DailyMissionAdsItemData& step, int number, bool paid, bool current);

 private:
  Ref<DistributeImage> bgCardImg, topCardImg;
  Ref<Image> bgImg, itemImg, mileStoneImg;
  /// The current step's picture, then the others'.
  std::vector<Picture> bgSprites, mileStoneSprites;
  Ref<Text> quantityTxt, sttTxt;
  Ref<Node> tickGo;
};

/// The day's advert ladder, made under the overlay canvas at each tap on the menu's button and destroyed when closed.
/// Each video that the server pays climbs one step; the panel keeps its own copy of the ladder and loads it again after
/// every paid video.
class DailyAdsMissionController : public Popup {
 public:
  static void Describe(Schema<DailyAdsMissionController>& schema);

  void OnClickWatch();

 private:
  void OnStart() override;
  Task<> Load();
  void Build();
  void ReturnRows();

  std::shared_ptr<MissionClearLevelData> missionData;
  Ref<Node> content;
  Template itemTemplate;
  Ref<Text> progressTxt;
  Ref<VideoAdsBtnController> watchAdsBtn;
  Ref<Node> loadingPanel;
  std::vector<Ref<Node>> itemList;
  bool hasShowAds = false;
};

/// The menu's way to the advert ladder.
class DailyAdsBtnController : public Component {
 public:
  static void Describe(Schema<DailyAdsBtnController>& schema);

  void OnClickAdsBtn();

 private:
  Template dailyAdsMissionPanel;
};

}  // namespace qm
