#pragma once

#include "data/records/plants/equipment.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace qm {

class DistributeImage;
class Image;
class Text;

/// The card of an orb: the template cards/orb_card.
class OrbCardIngame : public Component {
 public:
  static void Describe(Schema<OrbCardIngame>& schema);

  /// The two callbacks are for the kinds of card that can be selected.
  virtual void InitCard(std::shared_ptr<OrbData> orb, Action onSelect, Action onDeselect);
  virtual void OnClickSelectCard() {}
  virtual void OnClickDeselectCard() {}
  const std::shared_ptr<OrbData>& GetOrbData() const { return orbData; }

 protected:
  std::shared_ptr<OrbData> orbData;
  Action OnSelect, OnDeselect;

 private:
  Ref<Image> icon;
  Ref<DistributeImage> bgImg;
  std::vector<Ref<Node>> stars;
  // A card may lack these two.
  Ref<Text> orbNameTxt;
  Ref<Node> equipmentTag;
};

/// A line for each stat that an orb raises: the template cards/orb_stats.
class OrbStatsUI : public Component {
 public:
  static void Describe(Schema<OrbStatsUI>& schema);

  void InitData(const OrbData& orb);
  /// Writes the bonus, or hides the text's parent when there is none.
  void EnableStats(Text& text, float stat) const;

 private:
  Ref<Text> AtkTxt, DefTxt, AsTxt, ManaTxt, HpTxt, FarmTxt;
  bool hasColor = false;
};

/// One orb slot on a plant's card.
class OrbOfPlantCardController : public Component {
 public:
  static void Describe(Schema<OrbOfPlantCardController>& schema);

  /// No orb, or one without a skin, leaves the slot empty.
  void InitData(const std::shared_ptr<OrbData>& orb);

 private:
  Ref<Image> orbIcon;
};

}  // namespace qm
