/*
 * Loses a battle on purpose and follows the revival reminder of one fallen plant through the way
 * home, a restart and the revival in the menu.
 */
#include "alerts/local_game_notifications_manager.h"
#include "data/game_client_database.h"
#include "data/records/battle/end_pve.h"
#include "engine/serial/record.h"
#include "engine/services/services.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;

using RevivalReminderTest = BattleTest;

TEST_F(RevivalReminderTest, ALostBattleRemindsOfTheLastFallenUntilADraughtRevivesIt) {
  Start(1, 1).monsterPowerLevelRate = 60;
  Enter();
  const auto result = TryFromJson<EndGameData>(PlayToResult());
  // The last of the result's heroes is the one whose reminder the test expects. Its skin gives the
  // id, and value() throws if the skin has none.
  const std::shared_ptr<PlantData> fallen = Database().GetPlantData(result->heros.back().id);
  const int id = LocalGameNotificationsManager::RevivalNotificationId(fallen->Skin()).value();
  // Returns a fresh copy at each call, since restarts and the revival change the schedule.
  const auto pending = [] { return Platform().notifications.Scheduled(); };
  EXPECT_THAT(pending(), Contains(Key(id)));

  Play("wait-for #wayHome 10\n tap #wayHome\n wait-scene Menu\n restart\n wait-scene Menu");
  EXPECT_THAT(pending(), Contains(Key(id)));
  EXPECT_EQ(pending().at(id).data, "RevialHero");

  Play(
      fmt::format("wait 0.6\n tap #leftBar/plants\n tap \"{}\"\n wait-for \"Dead\"\n tap "
                  "#revive\n wait-for \"Alive\"",
                  fallen->name));
  EXPECT_THAT(pending(), Not(Contains(Key(id))));
  // After another restart the reminder must stay gone, so its cancelling has to outlast the
  // session.
  Play("restart\n wait-scene Menu");
  EXPECT_THAT(pending(), Not(Contains(Key(id))));
}

}  // namespace
}  // namespace qm
