#pragma once

#include "data/records/modes/farm_spin_data.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;

/// The kind of raid that a spin won: the name of `slots[0]` of its answer.
enum class FarmInteractionType { steal, attack };

/// A neighbour's card in the picker, and the neighbour's name plate in the raid scenes.
class IFarmPlayer {
 public:
  virtual void InitData(std::shared_ptr<FarmSpinUserData> userData) = 0;
  virtual void SetInteractionType(FarmInteractionType farmInteractionType) = 0;
  virtual void OnClickSelectPlayer() = 0;

 protected:
  ~IFarmPlayer() = default;
};

class FarmPlayerInfo : public Component, public IFarmPlayer {
 public:
  static void Describe(Schema<FarmPlayerInfo>& schema);

  /// The name is shown as the neighbour wrote it, never as markup.
  void InitData(std::shared_ptr<FarmSpinUserData> userData) override;
  void SetInteractionType(FarmInteractionType type) override { farmInteractionType = type; }
  /// Keeps the neighbour for the raid scene of the kind, and loads it.
  void OnClickSelectPlayer() override;

 private:
  Ref<Image> avatarImg;
  Ref<Text> playerNameTxt;
  std::shared_ptr<FarmSpinUserData> userData = std::make_shared<FarmSpinUserData>();
  FarmInteractionType farmInteractionType = FarmInteractionType::steal;
};

/// The scene "FarmLoading": one card for each neighbour that the winning spin offered. A card without a neighbour is
/// hidden. Leaving without a choice goes back to the farm.
class FarmPlayerSelectorPanel : public Component {
 public:
  static void Describe(Schema<FarmPlayerSelectorPanel>& schema);

  /// The raid kind of a spin's answer, whatever its reward says.
  static FarmInteractionType KindOf(const FarmSpinResponseData& answer);

  Task<> OnClosePanel();

 private:
  void OnStart() override { Begin(); }
  Task<> Begin();

  std::vector<Ref<Node>> farmPlayers;
  Ref<Node> selectPlayerTutorial;
};

}  // namespace qm
