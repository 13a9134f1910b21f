/*
 * Turns a card face up and tells its listeners. InitData has to come first, because opening draws
 * the plant that it stored.
 */
#include "tutorial/free_hero_card.h"

#include "cards/plant_ui.h"
#include "core/audio_controller.h"
#include "core/smart_pool.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/component_registry.h"

namespace qm {

QM_COMPONENT(FreeHeroCard);

void FreeHeroCard::Describe(Schema<FreeHeroCard>& schema) {
  schema.Field("plantUI", &FreeHeroCard::plantUI).Field("openCardFx", &FreeHeroCard::openCardFx);
  schema.Field("cardState", &FreeHeroCard::cardState).Handler("OnClickOpenCard", &FreeHeroCard::OnClickOpenCard);
}

void FreeHeroCard::OnClickOpenCard() {
  cardState->ChangeState("OpenCard");
  // Set before onOpened is emitted: ClaimFreeHeroPanel answers by asking every card whether it is
  // open, this one included.
  isOpenedCard = true;
  Pools().Spawn(openCardFx, Position(), 0, this);
  Audio().PlayOpenRewardAudio();
  plantUI->Init(plantData, {}, {});
  onOpened.Emit();
}

}  // namespace qm
