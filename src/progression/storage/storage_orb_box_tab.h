#pragma once

#include "data/records/items/storage.h"
#include "engine/async/task.h"
#include "engine/base/signal.h"
#include "engine/scene/template.h"
#include "progression/storage/storage_list_tab.h"

namespace qm {

class DistributeImage;
class Image;

/// One cell of the storage's orb-box list: one box. It only reports taps.
class OrbBoxCardController : public Component {
 public:
  static void Describe(Schema<OrbBoxCardController>& schema);

  using OnClickOrbBox = Signal<OrbBoxCardController&>;
  static inline OnClickOrbBox onClickOrbBox;

  void Initdata(std::shared_ptr<OrbBoxData> box);
  const std::shared_ptr<OrbBoxData>& GetBoxData() const { return data; }
  void OnClickOrbBoxCard() { onClickOrbBox.Emit(*this); }

 private:
  Ref<Image> iconImg;
  Ref<DistributeImage> topImg, bgImg;
  Ref<Text> orbBoxName;
  std::shared_ptr<OrbBoxData> data;
};

/// The storage's orb boxes. Opening one is one request, whose orb the reward panel shows. A box leaves the cache only
/// once the server has answered for it; the list is fetched again after every opening.
class StorageOrbBoxTab : public StorageListTab {
 public:
  static void Describe(Schema<StorageOrbBoxTab>& schema);

  /// Also ends the opening that came before it.
  Task<> InitTab();
  void ShowInfor(OrbBoxCardController& boxCard);
  /// Opens the selected box, unless one is opening already.
  void OnClickOpenBox();
  Task<> OpenBox();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdateItemInfo(OrbBoxCardController& card, int index);

  Template orbBoxCardTemplate;
  Ref<Text> quantityTxt;
  Ref<Node> loadingPanel;
  RecordList<OrbBoxData> orbBoxDatas;
  /// The box of the card that was selected, as it was when it was.
  std::shared_ptr<OrbBoxData> selectedBox;
  bool isOpening = false;
};

}  // namespace qm
