#include <cmath>

#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

/// What stands for an advert on the desktop: a card over the whole screen that counts down. It lives for the whole run
/// and only mirrors the device's advert service.
class AdvertCard : public Component {
 public:
  static void Describe(Schema<AdvertCard>& schema) {
    schema.Field("card", &AdvertCard::card)
        .Field("rewardNote", &AdvertCard::rewardNote)
        .Field("countdown", &AdvertCard::countdown)
        .Field("progress", &AdvertCard::progress)
        .Handler("OnClickClose", &AdvertCard::OnClickClose);
  }

 private:
  void OnCreate() override { GetNode().SurviveSceneLoads(); }

  void LateUpdate() override {
    const auto& advert = Platform().adverts.Current();
    card->SetActive(advert.has_value());
    if (!advert) return;
    rewardNote->SetActive(advert->kind == AdvertKind::Rewarded);
    countdown->SetText(static_cast<int>(std::ceil(advert->secondsLeft)));
    progress->SetFillAmount(1 - advert->secondsLeft / advert->duration);
  }

  void OnClickClose() { Platform().adverts.Close(); }

  Ref<Node> card, rewardNote;
  Ref<Text> countdown;
  Ref<Image> progress;
};

QM_COMPONENT(AdvertCard);

}  // namespace qm
