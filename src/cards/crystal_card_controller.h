#pragma once

#include "data/records/items/storage.h"
#include "engine/base/signal.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// The card of one kind of shard, crystal or holy crystal: the template cards/crystal_card.
class CrystalCardController : public Component {
 public:
  static void Describe(Schema<CrystalCardController>& schema);

  /// A tap on any crystal card.
  static inline Signal<CrystalCardController&> onClickCrystal;

  void Initdata(std::shared_ptr<CrystalData> crystal);
  const std::shared_ptr<CrystalData>& GetCrystalData() const { return crystalData; }
  void OnClickCrystalIcon() { onClickCrystal.Emit(*this); }

 private:
  void ShowFrame(Picture background, Picture top);

  Ref<Image> iconImg, bgImg, topImg;
  Ref<Text> quantityTxt, nameTxt;
  Picture shardBgSprite, crystalBgSprite, holyBgSprite, shardTopSprite, crystalTopSprite, holyTopSprite;
  std::shared_ptr<CrystalData> crystalData;
};

}  // namespace qm
