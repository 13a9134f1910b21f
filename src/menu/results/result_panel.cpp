/*
 * Gives both result panels their plant rows and their way out. A row is made from the template
 * under the row layer and set up at once, after which it animates by itself. On leaving, the menu
 * is loaded in the callback handed to the interstitial offer.
 */
#include "menu/results/result_panel.h"

#include "ads/ads_controller.h"
#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "engine/serial/schema.h"
#include "engine/skeleton/skeleton.h"
#include "menu/results/plant_reward_infor_controller.h"

namespace qm {

// Both panels take this schema in through Base, so an entry added here reaches each of them.
void ResultPanel::Describe(Schema<ResultPanel>& schema) {
  schema.Field("skeletonAnimation", &ResultPanel::skeletonAnimation)
      .Field("plantInforTemplate", &ResultPanel::plantInforTemplate)
      .Field("plantInforLayer", &ResultPanel::plantInforLayer)
      .Handler("ExpandRewardLayer", &ResultPanel::ExpandRewardLayer)
      .Handler("BackToHome", &ResultPanel::BackToHome);
}

void ResultPanel::AddPlantRow(std::shared_ptr<PlantData> plant, int bonusExp) const {
  plantInforTemplate.Instantiate<PlantRewardInforController>(plantInforLayer)
      ->SetupData(std::move(plant), static_cast<float>(bonusExp));
}

void ResultPanel::BackToHome() {
  Ads().OfferInterstitial(interstitial, [] { Loader().LoadScene(ConstantsData::MENU_SCENE); });
}

}  // namespace qm
