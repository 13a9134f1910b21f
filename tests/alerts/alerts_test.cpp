/*
 * Checks the badges, the mail dot, the news ticker and the scheduled reminders against the Alerts
 * scene, and the storage badge once more in the whole game. Some tests restart the game in the
 * middle, so what they expect afterwards has to come from what was saved before.
 */
#include "alerts/announcement_dots.h"
#include "alerts/announcement_speaker_controller.h"
#include "alerts/announcement_system_manager.h"
#include "alerts/local_game_notifications_manager.h"
#include "engine/services/services.h"
#include "tests/support/services_test.h"

namespace qm {
namespace {

using namespace testing;
using enum ItemTabAnnounceType;
using enum TabAnnouncementType;

constexpr char kNews[] = "/api/notifications/menu";

class AlertsTest : public ServicesTest {
 protected:
  AlertsTest() { Launch("profile new"); }

  // Needs the Alerts scene open and a path that exists below its canvas, since each step is
  // dereferenced at once.
  static Node& Find(std::string_view path) {
    return *FindFirst<AnnouncementTabController>()->GetNode().Root().FindChild("Canvas")->FindChild(path);
  }
  void ReopenTicker() {
    Find("ticker").SetActive(false);
    Find("ticker").SetActive(true);
    Play("wait 0.2");
  }
};

TEST_F(AlertsTest, ABadgeOutlivesARestartAndItsTabGoesDarkWithTheLastItem) {
  Play("scene Alerts\n wait 0.1\n scene Alerts\n wait 0.1\n expect-not #dot");
  Badges().SendAnnouncement({StorageTab, {orbStorageItemTab}});
  Badges().SendAnnouncement({StorageTab, {chestStorageItemTab}});
  Badges().AnnouncePlant(2);
  EXPECT_FALSE(Platform().preferences.HasKey("DpsPlantItemTab")) << "no tab listens";

  Launch("restart");
  Play("scene Alerts\n wait 0.1\n expect #storage/dot\n expect #orbs/dot\n expect-not #mail/dot");
  // Hiding the orbs leaves the storage tab lit, since the chests were announced too. Activating
  // the chests' node clears that last item.
  Find("orbTab/orbs").Get<AnnouncementItemController>()->Hide();
  Play("expect #storage/dot\n expect-not #orbs/dot");
  Find("chests").SetActive(true);
  Play("expect-not #dot");
}

TEST_F(AlertsTest, EveryMailCheckAnnouncesUnreadMailButOnlyTheFirstAsks) {
  Play("scene Alerts\n wait 0.1");
  AnswerData("/api/mails/all", R"([{"id": "a", "read": true}, {"id": "b"}])");
  for (int check = 0; check < 2; ++check) {
    Finish(Data().CheckMail());
    Play("expect #mail/dot");
    // With the dot put out here, the second check has to light it again by itself, though it sends
    // no request.
    Badges().HideAnnouncement(BattleTab);
  }
  Data().ReadMail("b");
  Finish(Data().CheckMail());
  Play("expect-not #mail/dot\n expect-sent /api/mails/all 1");
}

TEST_F(AlertsTest, TheTickerAsksUntilItHasNewsAndGivesEachTextFiveSeconds) {
  Play("fault /api/notifications 500\n fault /api/notifications garbage\n scene Alerts\n wait 0.2");
  Play("expect-not \"Ok\"");
  ReopenTicker();
  ReopenTicker();
  Play("wait 4");
  ReopenTicker();
  // Four openings, three requests: the first failed, the second brought garbage, the third
  // succeeded and the fourth had its news already.
  EXPECT_THAT(Sent(kNews), SizeIs(3));

  const Node& news = Find("ticker/strip/view/news");
  EXPECT_THAT(news.Get<Text>()->GetText(), StartsWith("Welcome to Quillmoor!"));
  Play("wait 7.4");
  EXPECT_NEAR(news.LocalPosition().x, -news.Size().x / 2, 15);
  Play("wait 7.6");
  EXPECT_NEAR(news.LocalPosition().x, 430, 20) << "round again, from the right edge";
}

TEST_F(AlertsTest, RemindersWaitForTheirChannelsAndReplaceTheirOwnKind) {
  Reminders().SendRefillEnergyNotification(100);
  Reminders().SendRefillEnergyNotification(200);
  Reminders().SendRevivalHeroNotification(*LocalGameNotificationsManager::RevivalNotificationId("101_1"), 3600);
  Reminders().SendRevivalHeroNotification(1041, 3600);
  // Cancelled while it still waits for its channel, so 1041 is missing from the list after the
  // scene has opened.
  Reminders().CancelNotification(1041);
  EXPECT_THAT(Platform().notifications.Scheduled(), IsEmpty());
  EXPECT_FALSE(LocalGameNotificationsManager::RevivalNotificationId("default"));

  Play("scene Alerts\n wait 0.3");
  Launch("restart");
  const auto& pending = Platform().notifications.Scheduled();
  // The second energy reminder has replaced the first under id 2, and the skin 101_1 has become id
  // 1011.
  ASSERT_THAT(pending, ElementsAre(Key(2), Key(1011)));
  EXPECT_EQ(pending.at(1011).data, "RevialHero");
  EXPECT_NEAR(TotalSeconds(pending.at(2).deliveryTime - Time::UtcNow()), 199, 2);

  Platform().notifications.openedFrom = pending.at(2);
  Play("wait 1.4");
  EXPECT_EQ(Logged("track_push_notification"), 1);

  Reminders().CancelNotification(1011);
  Launch("restart");
  EXPECT_THAT(Platform().notifications.Scheduled(), ElementsAre(Key(2)));
}

using BadgeInTheMenuTest = GameTest;

TEST_F(BadgeInTheMenuTest, APurchaseFlagsTheStorageTabUntilAfterARestart) {
  // The plants badge must stay dark, so the purchase is shown to flag its own tab and not its
  // neighbour.
  Play(R"(profile new
               wait-scene Menu
               expect-not #storage/badge/dot
               tap #gold/plus
               tap #itemsTab
               tap #smallhealth/buy
               tap #confirm
               tap #claim
               tap #heading/back
               wait-for #storage/badge/dot
               expect-not #plants/badge/dot
               restart
               wait-scene Menu
               wait-for #storage/badge/dot)");
}

}  // namespace
}  // namespace qm
