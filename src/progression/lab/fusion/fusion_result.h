#pragma once

#include "core/audio_controller.h"
#include "engine/skeleton/skeleton.h"
#include "progression/lab/fusion/fusion_card.h"

namespace qm {

/// A kind whose result shows what came back in full names its `Detail` panel, the panel's field and how it fills it.
template <class Kind>
concept HasFusionDetail = requires { typename Kind::Detail; };
template <class Kind>
struct FusionDetailPanel {
  using type = Node;
};
template <HasFusionDetail Kind>
struct FusionDetailPanel<Kind> {
  using type = typename Kind::Detail;
};

/// The outcome: the fusion plays out, and at its "oncard" the material that came back rises on its card; OK lets the
/// fusion's light go and shows the detail of what came back, where the kind has one.
template <class Kind>
class FusionResult : public Component {
 public:
  using Record = typename Kind::Record;
  static constexpr std::string_view OnCardEventName = "oncard";

  static void Describe(Schema<FusionResult>& schema) {
    schema.Field("fusionCard", &FusionResult::fusionCard)
        .Field("skeletonGraphic", &FusionResult::skeletonGraphic)
        .Field("OkBtn", &FusionResult::OkBtn)
        .Field("successTitle", &FusionResult::successTitle)
        .Field("failTitle", &FusionResult::failTitle)
        .Field("closeBtn", &FusionResult::closeBtn)
        .Handler("OnClickShowDetail", &FusionResult::OnClickShowDetail)
        .Handler("OnClickClose", &FusionResult::OnClickClose);
    if constexpr (HasFusionDetail<Kind>) schema.Field(Kind::kDetailField, &FusionResult::detail);
  }

  void InitFxPanel(bool success, const typename Kind::Answer& data, Action callback) {
    fusionCallback = std::move(callback);
    skeletonGraphic->onEvent.Connect(this, &FusionResult::OnEvent);
    isSuccess = success;
    ShowFx(success, Kind::Made(data));
  }
  void ShowFx(bool success, const std::shared_ptr<Record>& record) {
    if (record) {
      fusionCard->InitCard(record, {}, {});
      if constexpr (HasFusionDetail<Kind>) {
        if (detail) Kind::InitDetail(*detail, record);
      }
      fusionCard->GetNode().Parent()->SetActive(true);
    }
    if (successTitle) successTitle->SetActive(success);
    if (failTitle) failTitle->SetActive(!success);
    skeletonGraphic->Play(success ? "fusion_success" : "fusion_fail", {.loop = false});
  }
  void OnEvent(const std::string& name) {
    if (name != OnCardEventName) return;
    isSuccess ? Audio().PlayFusionSuccessAudio() : Audio().PlayFusionFailAudio();
    if (fusionCard->Shown()) fusionCard->SetActive(true);
    OkBtn->SetActive(true);
  }
  /// The fusion's light goes; the card stays, or the detail of what came back covers it. Then the panel may be closed.
  void OnClickShowDetail() {
    OkBtn->SetActive(false);
    if (detail && fusionCard->Shown()) {
      skeletonGraphic->SetActive(false);
      detail->SetActive(true);
      return;
    }
    skeletonGraphic->SetEnabled(false);
    if (closeBtn) closeBtn->SetActive(true);
  }
  void OnClickClose() {
    if (fusionCallback) std::exchange(fusionCallback, nullptr)();
    this->GetNode().Destroy();
  }

 private:
  Ref<FusionCard<Kind>> fusionCard;
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> OkBtn, successTitle, failTitle, closeBtn;
  Ref<typename FusionDetailPanel<Kind>::type> detail;
  Action fusionCallback;
  bool isSuccess = false;
};

}  // namespace qm
