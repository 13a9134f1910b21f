#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "engine/scene/component_registry.h"
#include "tutorial/free_hero_card.h"

namespace qm {

/// The end of the story: a card for each of the player's plants, and then the way to the menu. The account has the
/// plants already, so nothing is asked of the server. A guest who has played before may have none, or very many.
class ClaimFreeHeroPanel final : public Component {
 public:
  static void Describe(Schema<ClaimFreeHeroPanel>& schema) {
    using Self = ClaimFreeHeroPanel;
    schema.Field("card", &Self::card).Field("heroPanel", &Self::heroPanel);
    schema.Field("claimBtn", &Self::claimBtn).Field("letFightBtn", &Self::letFightBtn);
    schema.Handler("OnClickGetFree", &Self::OnClickGetFree).Handler("OnClickLetFight", &Self::OnClickLetFight);
  }

 private:
  static constexpr float kSecondsBetweenCards = 0.5f;

  void OnEnable() override {
    for (const std::shared_ptr<PlantData>& plant : *Database().heros) {
      if (!plant) continue;
      const Ref<FreeHeroCard> heroCard = card.Instantiate<FreeHeroCard>(heroPanel);
      heroCard->InitData(plant);
      heroCard->onOpened.Connect(this, &ClaimFreeHeroPanel::CheckOpenedCard);
      heroCards.push_back(heroCard);
    }
  }

  void OnClickGetFree() {
    if (std::exchange(hasClaimFree, true)) return;
    claimBtn->SetActive(false);
    StartRoutine(OpenCards());
  }

  /// Those that the player has opened by hand already are passed over.
  Routine OpenCards() {
    bool first = true;
    for (const Ref<FreeHeroCard>& heroCard : heroCards) {
      if (heroCard->IsOpenedCard()) continue;
      if (!std::exchange(first, false)) co_await Seconds(kSecondsBetweenCards);
      heroCard->OnClickOpenCard();
    }
    CheckOpenedCard();
  }

  void CheckOpenedCard() {
    if (!std::ranges::all_of(heroCards, [](const Ref<FreeHeroCard>& each) { return each->IsOpenedCard(); })) return;
    claimBtn->SetActive(false);
    letFightBtn->SetActive(true);
  }

  void OnClickLetFight() {
    if (std::exchange(hasLetFight, true)) return;
    DataController::LogEventCompleteTutorial("tut_1_open_game");
    Loader().LoadScene(ConstantsData::MENU_SCENE, /*getData=*/true);
  }

  Template card;
  /// Holds the cards.
  Ref<Node> heroPanel;
  Ref<Node> claimBtn, letFightBtn;

  std::vector<Ref<FreeHeroCard>> heroCards;
  bool hasClaimFree = false, hasLetFight = false;
};

QM_COMPONENT(ClaimFreeHeroPanel);

}  // namespace qm
