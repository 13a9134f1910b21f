#pragma once

#include <optional>

#include "data/records/pictures.h"
#include "engine/async/task.h"
#include "engine/scene/template.h"
#include "menu/shell/menu_screens.h"
#include "ui/guards.h"

namespace qm {

class GrayButton;
class Image;
class Skeleton;
class Text;

/// An egg grade as a kind of piece. Its value is also the egg's skin.
enum class PieceType { DPiece = 1, CPiece = 2, BPiece = 3, APiece = 4, SPiece = 5, SSPiece = 6 };

/// Where a piece lies in its egg.
enum class PieceOrder { FirstPiece = 1, SecondPiece = 2, ThirdPiece = 3, FourthPiece = 4 };

/// "DPiece1" to "SSPiece4": the type of the piece's farm item.
std::string PieceId(PieceType type, PieceOrder order);

/// The chances in percent of each rarity of pet that an egg of the grade `type` hatches.
struct CraftingPetRateData {
  static void Describe(Schema<CraftingPetRateData>& schema);

  std::string type;
  int common = 0;
  int uncommon = 0;
  int rare = 0;
  int mythic = 0;
  int legend = 0;
};

/// An egg button of the hatching screen.
class EggHatchItemBtn : public Component {
 public:
  static void Describe(Schema<EggHatchItemBtn>& schema);

  std::string type;
  PieceType pieceType = PieceType::DPiece;
};

/// One of the four pieces of the selected egg, with how many are held.
class PieceQuantity : public Component {
 public:
  static void Describe(Schema<PieceQuantity>& schema);

  void InitPiece(PieceType type);
  bool HasEnoughPiece(PieceType type) const;
  void ReducePiece(PieceType type);
  std::optional<Picture> GetPieceIcon(std::string_view id) const;

 private:
  PieceOrder pieceOrder = PieceOrder::FirstPiece;
  Ref<Text> quantityTxt;
  Ref<Image> pieceImg;
  /// Each known by the last part of its name, such as "DPiece1".
  std::vector<Picture> pieceIcons;
};

/// The hatching screen: four pieces of one grade's egg become a pet that the server picks, at the odds shown.
class PetHatchController : public HatchingScreen {
 public:
  static void Describe(Schema<PetHatchController>& schema);

  void InitData(std::string type) override;
  Task<> InitDataAsync(std::string type);
  void OnSelectEgg(const Ref<EggHatchItemBtn>& item);
  void UpdatePieceQuantity(PieceType type);
  void InitRate(const RecordList<CraftingPetRateData>& rates);
  void UpdateEggSkeleton(PieceType pieceType);
  void OnClickHatch();
  Task<> HatchEggAsync();
  /// `pieceType` is that of the egg that was sent, whatever is selected by the time the answer comes.
  void HandleCraftResponse(const std::string& answer, PieceType pieceType);
  Task<> GetRateDataAsync();
  void OnClickShowGuide();
  void OnClickViewPet();

  const Ref<EggHatchItemBtn>& CurrentItem() const { return currentItem; }

 private:
  void OnEnable() override;

  Ref<GrayButton> hatchBtn;
  std::vector<Ref<PieceQuantity>> pieces;
  std::vector<Ref<EggHatchItemBtn>> eggs;
  Ref<Skeleton> eggSkeleton;
  Ref<Node> sl_highlight;
  Template petRewardPanel;
  Ref<Text> commonRateTxt, uncommonRateTxt, rareRateTxt, mythicRateTxt, legendRateTxt;
  Template guidePanel;

  Ref<EggHatchItemBtn> currentItem;
  RecordList<CraftingPetRateData> craftingPetRateDatas;
  TapGuard clickTmpTime{0.5};
  bool hasGotData = false;
};

}  // namespace qm
