/*
 * Builds single card widgets from their templates on a bare canvas, feeds them records and checks
 * what they show. The fixture launches a stored profile and loads its start data first, because
 * the plants and pets come from the database. Several tests fill the same widget twice, since a
 * card must drop what it was doing for its former record.
 */
#include <fmt/chrono.h>

#include "cards/crystal_card_controller.h"
#include "cards/item_card_controller.h"
#include "cards/orb_cards.h"
#include "cards/pet_cards.h"
#include "cards/plant_cards.h"
#include "cards/plant_figure.h"
#include "cards/select_plant_icon.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

/// An empty canvas and the veteran's records.
class Cards : public ServicesTest {
 protected:
  Cards() {
    Launch("profile veteran");
    LoadStartData();
    canvas = Database().GetNode().AddChild("canvas");
    canvas->Add<Canvas>();
  }

  template <class T>
  Ref<T> Make(std::string_view name) {
    return Template(fmt::format("cards/{}", name)).Instantiate<T>(canvas);
  }
  static std::shared_ptr<PlantData> Plant(int code) { return Database().GetPlantData(fmt::format("plant-{}", code)); }
  /// A plant that revives by itself after that many seconds.
  static std::shared_ptr<PlantData> DeadPlant(int seconds) {
    // Works on a copy, because a revival changes the status and health of the plant it is given.
    auto plant = std::make_shared<PlantData>(*Plant(108));
    // Whole seconds are all the text holds. Rounding down can bring the revival up to a second
    // nearer: 2 s asked for at 12.7 gives 14, only 1.3 s away.
    const auto time = std::chrono::floor<std::chrono::seconds>(ServerNow()) + std::chrono::seconds(seconds);
    plant->revivalTime = fmt::format("{:%FT%T}Z", fmt::gmtime(time.time_since_epoch().count()));
    return plant;
  }

  Ref<Node> canvas;
};

TEST_F(Cards, TheBarHidesTheLostShareOfHealth) {
  const auto card = Make<PlantUI>("plant_card");
  card->Init(Plant(105), {}, {});
  Play("expect \"40%\" \n expect-not #revival");
  const auto bar = card->GetNode().GetInChildren<Mask>();
  // The plant has 40% health, so the mask must open over 0.4 of its width.
  EXPECT_NEAR(bar->Opening().Size().x / bar->GetNode().Size().x, 0.4, 1e-4);
}

TEST_F(Cards, TheCountdownRevivesASecondAfterZero) {
  const auto card = Make<PlantUI>("plant_card");
  card->Init(DeadPlant(100 * 3600 + 30), {}, {});
  // Hours run on past 99 instead of turning into days. The seconds are left out of the match
  // because they depend on the moment of the launch.
  Play("expect \"100:00:\"");

  const auto plant = DeadPlant(2);
  card->Init(plant, {}, {});
  Play("wait-for \"00:00:00\" 3");
  // Zero on the display is not yet the revival, which follows about a second later and also sets
  // the status.
  EXPECT_FALSE(plant->IsLive());
  Play("wait-gone #revival 2.1 \n expect \"100%\"");
  EXPECT_EQ(plant->status, "used");

  // A revival time already past takes effect within Init, without a countdown.
  const auto overdue = DeadPlant(-5);
  card->Init(overdue, {}, {});
  EXPECT_TRUE(overdue->IsLive());
}

TEST_F(Cards, ARedrawnCardDoesNotHealItsNextPlant) {
  const auto card = Make<PlantUI>("plant_card");
  card->Init(DeadPlant(1), {}, {});
  card->Init(Plant(105), {}, {});
  // Outlasts the first plant's countdown of 1 s and the second after it. If Init left that
  // countdown running, it would heal plant 105, which has to stay at 40%.
  Play("wait 3.2");
  EXPECT_EQ(Plant(105)->stats.PercentHp(), 40);
}

TEST_F(Cards, ThePetEffectFollowsTheLatestRarityEvenIfSetWhileHidden) {
  // While the canvas is off the effect cannot play, so both rarities are set before the state
  // machine can run. Once it is shown, the state must be that of the later plant.
  canvas->SetActive(false);
  const auto figure = Make<PlantFigure>("plant_figure");
  figure->InitPlant(Plant(101));
  figure->InitPlant(Plant(104));
  Play("wait 0.3");
  canvas->SetActive(true);
  Play("wait 0.1");
  const auto effects = figure->GetNode().GetInChildren<StateMachine>();
  ASSERT_TRUE(effects->CurrentState());
  EXPECT_EQ(effects->CurrentState()->Name(), "4");
  EXPECT_TRUE(effects->CurrentState()->IsActive());

  figure->InitPet(Database().GetPet("pet-206"));
  // This pet leaves the state machine without a state, while a plant without a pet switches it off
  // altogether.
  EXPECT_FALSE(effects->CurrentState());
  // A plant without a pet.
  figure->InitPlant(Plant(105));
  EXPECT_FALSE(effects->IsActive());
}

TEST_F(Cards, AnOrbShowsOnlyTheStatsThatItRaises) {
  OrbData orb;
  orb.stats.atkDamage = 10;
  orb.stats.defense = 12.5f;
  // A lowered stat is hidden just like mana, which stays at its default.
  orb.stats.atkSpeed = -1;
  Make<OrbStatsUI>("orb_stats")->InitData(orb);
  Play("expect \"+10\" \n expect \"+12.5\" \n expect-not #speed \n expect-not #mana");
}

TEST_F(Cards, ACrystalOfAnUnknownTypeIsFramedAsAShard) {
  const auto card = Make<CrystalCardController>("crystal_card");
  const auto frameOf = [&](std::string type) {
    card->Initdata(
        std::make_shared<CrystalData>(CrystalData{.type = std::move(type), .quantity = 1200, .color = "red"}));
    return card->Get<Image>()->GetPicture();
  };
  // An unknown type gets the shard's frame. The next check shows that the frame does change with
  // the type, which equality alone would not prove.
  EXPECT_EQ(frameOf("dust"), frameOf("shard"));
  EXPECT_NE(frameOf("holy"), frameOf("crystal"));
  Play("expect \"x1,200\"");
}

TEST_F(Cards, AnItemCardWithoutARecordIgnoresTaps) {
  const auto card = Make<ItemCardController>("item_card");
  int reports = 0;
  // The signals belong to the class, not to one card. This card never got Initdata, so it has
  // nothing to report.
  ItemCardController::onSelectItemCard.Connect(card, [&](const ItemData&) { ++reports; });
  ItemCardController::onDeselectItemCard.Connect(card, [&](const ItemData&) { ++reports; });
  card->OnSelectItem();
  card->OnDeselectItem();
  EXPECT_EQ(reports, 0);
}

TEST_F(Cards, TheMarkerFollowsItsIndexAndHidesWithItsCell) {
  const auto marker = Make<SelectPlantIcon>("selection");
  Node& first = canvas->AddChild("first");
  Node& second = canvas->AddChild("second");
  marker->OnSelect(first, 3);
  // Index 3 is selected, so a cell drawn for index 2 must not take the marker.
  marker->SetPosition(second, 2);
  EXPECT_EQ(marker->GetNode().Parent(), &first);
  // Hiding the cell switches off the marker itself. Showing the cell again does not bring it back;
  // only SetPosition with the selected index does.
  first.SetActive(false);
  first.SetActive(true);
  EXPECT_FALSE(marker->IsActive());
  marker->SetPosition(second, 3);
  EXPECT_TRUE(marker->IsActive());
  EXPECT_EQ(marker->GetNode().Parent(), &second);
}

}  // namespace
}  // namespace qm
