#pragma once

#include "data/records/items/storage.h"
#include "engine/async/task.h"
#include "engine/base/signal.h"
#include "engine/scene/template.h"
#include "progression/storage/storage_list_tab.h"

namespace qm {

class DistributeImage;
class Image;

/// One cell of the storage's chest list: a chest type with its count. It only reports taps.
class ChestCardController : public Component {
 public:
  static void Describe(Schema<ChestCardController>& schema);

  using OnClickChest = Signal<ChestCardController&>;
  static inline OnClickChest onClickChest;

  void Initdata(std::shared_ptr<ChestData> chest);
  const std::shared_ptr<ChestData>& GetChestData() const { return data; }
  void OnClickChestCard() { onClickChest.Emit(*this); }

 private:
  Ref<Image> iconImg;
  Ref<DistributeImage> topImg, bgImg;
  Ref<Text> quantityTxt, nameTxt;
  std::shared_ptr<ChestData> data;
};

/// The storage's chests, and the way to open the selected one through the chest-opening panel. The list is fetched
/// on every opening of the tab; one that cannot be fetched shows the cache.
class StorageChestTab : public StorageListTab {
 public:
  static void Describe(Schema<StorageChestTab>& schema);

  Task<> InitTab();
  void ShowInfor(ChestCardController& chestCard);
  void OnClickOpenChest();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateItemInfo(ChestCardController& card, int index);

  Template chestCardTemplate, openChestPanelController;
  Ref<Text> quantityTxt;
  Ref<Node> loadingPanel;
  RecordList<ChestData> chestDatas;
  /// The chest of the card that was selected, as it was when it was.
  std::shared_ptr<ChestData> selectedChest;
  bool isOpening = false;
};

}  // namespace qm
