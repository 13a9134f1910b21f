/*
 * Colours a row of stars as the player taps them, and opens the store or feedback address from the
 * game settings. The chosen number is not kept, so it has no effect on either button.
 */
#include "core/settings.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "ui/popup.h"

namespace qm {

/// Asks for a review in the store, or for feedback. Its stars are only for show.
class ReviewUsController : public Popup {
 public:
  static void Describe(Schema<ReviewUsController>& schema) {
    using Self = ReviewUsController;
    schema.Base<Popup>().Field("starsBtn", &Self::starsBtn).Handler("OnSelectStar", &Self::OnSelectStar);
    schema.Handler("OnClickReviewUs", &Self::OnClickReviewUs).Handler("OnClickFeedback", &Self::OnClickFeedback);
  }

 private:
  static constexpr Color kUnlit{125 / 255.0f, 125 / 255.0f, 135 / 255.0f, 180 / 255.0f};

  void OnSelectStar(int number) {
    // Every star is recoloured, so a lower choice also dims the ones above it: for 3, indices 0 to
    // 2 turn white and the rest grey.
    for (int i = 0; i < std::ssize(starsBtn); ++i) starsBtn[i]->SetColor(i < number ? kWhite : kUnlit);
  }
  void OnClickReviewUs() { Platform().device.OpenUrl(GameSettings().storeUrl); }
  void OnClickFeedback() { Platform().device.OpenUrl(GameSettings().feedbackUrl); }

  std::vector<Ref<Image>> starsBtn;
};

QM_COMPONENT(ReviewUsController);

}  // namespace qm
