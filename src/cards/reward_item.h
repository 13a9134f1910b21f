#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class DistributeImage;
class Image;
class Text;

/// The square cell of anything that the player can be given or can hold: its icon on the colour of a rarity, with a
/// quantity or a row of stars.
class RewardItem : public Component {
 public:
  static void Describe(Schema<RewardItem>& schema);

  /// An id without a picture hides the cell. Rarity 0 keeps the background; stars take the quantity's place.
  void InitData(std::string_view itemId, float amount, int rarity = 0, int star = 0);
  /// Multiplies the quantity that is shown.
  void UpdateQuantity(int multiple);
  /// Leaves only the background.
  void SetNone();

 private:
  void ShowQuantity();
  void ShowStarRow(int count);

  Ref<Image> itemIconImg;
  Ref<DistributeImage> bgImg;
  /// The children of one row.
  std::vector<Ref<Node>> stars;
  Ref<Text> quantityTxt;
  float quantity = 0;
};

}  // namespace qm
