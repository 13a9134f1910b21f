#pragma once

#include "engine/scene/component.h"
#include "progression/lab/fusion/fusion_records.h"

namespace qm {

class ClaimPlantDetailPanelController;
class FusionPlantCardController;
class Skeleton;

/// The outcome of a plant fusion: the fusion plays out, won or lost, and at its "oncard" the plant that the server
/// returned rises; OK shows it in full, and closing hands over to what follows.
class FusionPlantResultPanelController : public Component {
 public:
  static void Describe(Schema<FusionPlantResultPanelController>& schema);

  static constexpr std::string_view OnCardEventName = "oncard";

  void InitFxPanel(bool success, const FusionPlantData& data, Action callback);
  /// A fusion that returned no plant shows none.
  void ShowFx(bool success, const std::shared_ptr<PlantData>& plant);
  void OnEvent(const std::string& name);
  void OnClickShowDetail();
  void OnClickClose();

 private:
  Ref<FusionPlantCardController> fusionCard;
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> OkBtn;
  Ref<ClaimPlantDetailPanelController> plantDetail;
  /// The headings of a win and of a loss, of which the panel shows one.
  Ref<Node> successTitle, failTitle;
  Action fusionCallback;
  bool isSuccess = false;
};

}  // namespace qm
