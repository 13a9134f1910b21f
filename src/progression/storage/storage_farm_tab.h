#pragma once

#include "data/records/items/storage.h"
#include "engine/async/task.h"
#include "engine/base/signal.h"
#include "engine/scene/template.h"
#include "progression/storage/storage_ui.h"

namespace qm {

class DistributeImage;
class Image;

/// One cell of the farm's list: seeds or an egg piece, with how many are held. It only reports taps.
class FarmStorageItemCard : public Component {
 public:
  static void Describe(Schema<FarmStorageItemCard>& schema);

  using OnClickFarmCard = Signal<FarmStorageItemCard&>;
  static inline OnClickFarmCard onClickFarmCard;

  void Initdata(std::shared_ptr<FarmItemStorageData> item);
  const std::shared_ptr<FarmItemStorageData>& GetData() const { return data; }
  void OnClickCard() { onClickFarmCard.Emit(*this); }

  /// The frame's rarity by the egg's grade; seeds and anything unknown are common.
  static int GetSpriteIndex(std::string_view type);

 private:
  Ref<Image> iconImg;
  Ref<DistributeImage> topImg, bgImg;
  Ref<Text> quantityTxt, nameTxt;
  std::shared_ptr<FarmItemStorageData> data;
};

/// The storage's page of what the farm yields. Seeds lead to the crafting room, an egg piece to the hatching of its
/// grade.
class StorageFarmTab : public StoragePage {
 public:
  static void Describe(Schema<StorageFarmTab>& schema);

  void InitStoragePage() override { InitTab(); }
  Task<> InitTab();
  void ShowInfor(FarmStorageItemCard& card);
  void SwitchCombineBtnState(std::string_view type) const;
  void OnClickUseSeed();
  void OnClickUsePiece();

  /// "SS", "S", or the first letter of the piece's type.
  static std::string EggGrade(std::string_view type);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateItemInfo(FarmStorageItemCard& card, int index);

  Template cardTemplate;
  Ref<Text> quantityTxt;
  Ref<Node> loadingPanel, useSeedBtn, usePieceBtn;
  RecordList<FarmItemStorageData> farmItemStorageDatas;
  /// The item of the card that was selected, as it was when it was.
  std::shared_ptr<FarmItemStorageData> selectedItem;
};

}  // namespace qm
