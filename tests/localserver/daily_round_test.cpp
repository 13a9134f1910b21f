/*
 * Walks through what a player collects day by day: mails, missions, the wheel, the login calendar,
 * the video ladder and bonus cards. The tests follow one pattern, reading what is on offer,
 * claiming it, reading the balance, and then claiming again or too early to see a refusal. Claims
 * on missions name the event and its season, so a claim goes stale when the season turns. Days and
 * weeks pass by moving now, and what falls due shows in the next answers.
 */
#include "localserver/base/secrets.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

class DailyRoundTest : public ServerTest {
 protected:
  Json Mails() const { return Get("/api/mails/all"); }
  Json Missions() const { return Get("/api/events/dailymission"); }
  int Tickets() const { return Get("/api/users/ticket4gacha"); }
  // Copies both ids from a mission as it was listed. A claim built from an older listing therefore
  // keeps the older season.
  static Json Claim(const Json& mission) {
    return {{"eventId", mission["eventId"]}, {"seasonId", mission["seasonId"]}};
  }

  std::string Watch(const std::string& type) const {
    const Cipher cipher{server->Settings().cipherKey, server->Settings().cipherIv};
    // Text that does not decrypt turns into a parse error here, before any finish path is built.
    const Json viewing = Json::parse(cipher.Decrypt(Get("/api/ads/start")).value_or(""));
    return "/api/ads/finish/" + viewing.at("id").get<std::string>() + "/" + type;
  }
};

TEST_F(DailyRoundTest, TheWelcomeMailsArriveOnceAndPayOnce) {
  Become("new");
  const Json mails = Mails();
  ASSERT_EQ(mails.size(), 3);
  // Asking a second time must not deliver the welcome mails again.
  EXPECT_EQ(Mails().size(), 3);
  const Json reward = Row(mails, "type", "reward");
  const std::string id = reward["id"];
  EXPECT_FALSE(reward["claimed"]);

  const int gems = User()["gem"];
  EXPECT_EQ(Get("/api/mails/claim/" + id), reward["rewardData"]);
  EXPECT_EQ(User()["gem"], gems + 50);
  EXPECT_EQ(Tickets(), 2);
  EXPECT_TRUE(Row(Mails(), "id", id)["claimed"]);
  ExpectRefused("/api/mails/claim/" + id);
  // A normal mail carries nothing to claim, and an unknown id is refused in the same way.
  ExpectRefused("/api/mails/claim/" + std::string(Row(mails, "type", "normal")["id"]));
  ExpectRefused("/api/mails/claim/mail-9999");

  EXPECT_EQ(Get("/api/mails/read/" + std::string(Row(mails, "type", "normal")["id"])), true);
  const Json link = Get("/api/mails/openlink/" + std::string(Row(mails, "type", "openlink")["id"]));
  EXPECT_EQ(link["link"], "https://quillmoor.example/news");
  // The three mails were claimed, read and opened by link, one each, so all three actions have to
  // mark a mail as read.
  for (const Json& mail : Mails()) EXPECT_TRUE(mail["read"]) << mail["type"];
}

TEST_F(DailyRoundTest, ALevelMissionCountsClearedLevelsAndPaysTicketsOnce) {
  Become("veteran");  // Has won levels 1 to 4 of chapter 4.
  Json first = Missions()["dailymission"]["items"][0];
  EXPECT_EQ(first["data"]["chapter"], 4);
  EXPECT_EQ(first["data"]["levels"], Json::array({1, 2, 3, 4}));
  EXPECT_FALSE(first["allowClaim"]);
  ExpectRefused("/api/events/claimDailyMission", Claim(first));

  // Level 5 is the one still missing from the four already won.
  Win(4, 5);
  first = Missions()["dailymission"]["items"][0];
  EXPECT_TRUE(first["complete"]);
  EXPECT_TRUE(first["allowClaim"]);
  const int tickets = Tickets();
  EXPECT_EQ(Post("/api/events/claimDailyMission", Claim(first)), first["ticket"]);
  EXPECT_EQ(Tickets(), tickets + first["ticket"].get<int>());
  EXPECT_FALSE(Missions()["dailymission"]["items"][0]["allowClaim"]);
  ExpectRefused("/api/events/claimDailyMission", Claim(first));

  // After a week the claim still names the old season and is refused. The mission can be claimed
  // anew without another win, since it looks at the levels cleared.
  now += kWeek;
  ExpectRefused("/api/events/claimDailyMission", Claim(first));
  EXPECT_TRUE(Missions()["dailymission"]["items"][0]["allowClaim"]) << "a new season pays again";
}

TEST_F(DailyRoundTest, ASubMissionPaysEachMilestoneOnceItIsReached) {
  Become("new");
  Json wins = Row(Missions()["mission"]["items"], "eventId", "win-battles");
  // Holds the index of the last milestone paid, so -1 means none yet and 0 the first.
  EXPECT_EQ(wins["data"]["claimProgress"], -1);
  ExpectRefused("/api/events/claimMission", Claim(wins));

  Win(1, 1);
  wins = Row(Missions()["mission"]["items"], "eventId", "win-battles");
  EXPECT_EQ(wins["data"]["count"], 1);
  EXPECT_TRUE(wins["allowClaim"]);
  const int gold = User()["gold"];
  EXPECT_EQ(Post("/api/events/claimMission", Claim(wins)), wins["points"][0]);
  EXPECT_EQ(User()["gold"], gold + 300);
  wins = Row(Missions()["mission"]["items"], "eventId", "win-battles");
  EXPECT_EQ(wins["data"]["claimProgress"], 0);
  // The one win has paid its milestone, and the next is not reached yet.
  EXPECT_FALSE(wins["allowClaim"]);
  ExpectRefused("/api/events/claimMission", Claim(wins));

  const Json use{{"itemType", "smallhealth"}, {"quantity", 1}, {"heroId", "plant-101"}, {"pveId", ""}, {"pvpId", ""}};
  ExpectRefused("/api/users/useitem", use);  // The plant is not hurt, and a refusal counts nothing.
  // A lost battle brings the plant home with 50 health, which gives the item something to heal.
  Post("/api/pve/end", EndRequest(Start(1, 2), "lose", {{"plant-101", 50}}));
  Post("/api/users/useitem", use);
  EXPECT_EQ(Row(Missions()["mission"]["items"], "eventId", "use-items")["data"]["count"], 1);
}

TEST_F(DailyRoundTest, TheWheelTakesItsTicketsAndPaysWhatItDraws) {
  Become("veteran");
  EXPECT_EQ(Get("/api/users/gacha/items").size(), 8);
  const Json prizes = Get("/api/users/gacha/10");
  EXPECT_EQ(prizes.size(), 10);
  // Ten spins leave 2 tickets and one more leaves 1, so a spin costs one ticket.
  EXPECT_EQ(Tickets(), 2);
  ExpectRefused("/api/users/gacha/10");
  // Two tickets are in hand, so it is the number of spins that is refused here and not the price.
  ExpectRefused("/api/users/gacha/2");
  EXPECT_EQ(Get("/api/users/gacha/1").size(), 1);
  EXPECT_EQ(Tickets(), 1);
}

TEST_F(DailyRoundTest, TheCalendarPaysOnceAUtcDayAndDoublesOnce) {
  Become("new");
  Json calendar = Get("/api/users/loginDay");
  EXPECT_EQ(calendar["day"], 1);
  EXPECT_TRUE(calendar["allowClaim"]);
  EXPECT_EQ(calendar["rewards"].size(), 7);

  const int gold = User()["gold"];
  const Json reward = Get("/api/users/rewardLogin");
  EXPECT_EQ(reward["type"], "gold");
  EXPECT_TRUE(reward["x2"]);
  EXPECT_EQ(User()["gold"], gold + 1000);
  ExpectRefused("/api/users/rewardLogin");
  calendar = Get("/api/users/loginDay");
  // The calendar stays on the day just claimed until the date changes; only allowClaim tells that
  // it is done.
  EXPECT_EQ(calendar["day"], 1);
  EXPECT_FALSE(calendar["allowClaim"]);

  // The video pays the day's 1000 gold a second time, which makes 2000 in all.
  Post(Watch("x2checkin"), Json::object());
  EXPECT_EQ(User()["gold"], gold + 2000);

  now += kDay;
  calendar = Get("/api/users/loginDay");
  EXPECT_EQ(calendar["day"], 2);
  EXPECT_TRUE(calendar["allowClaim"]);
  EXPECT_EQ(Get("/api/users/rewardLogin")["type"], "smallhealth");
}

TEST_F(DailyRoundTest, TheLadderPaysAStepAVideoAndDoublesOnlyADoublableStep) {
  Become("new");
  const Json ladder = Row(Missions()["dailymission"]["items"], "type", "video");
  EXPECT_EQ(ladder["data"]["progress"], 0);
  const int gold = User()["gold"];
  // The first video takes the step and pays 500. The next one, of another type, doubles that step,
  // and a further doubling is refused.
  EXPECT_EQ(Post(Watch("dailymission"), Claim(ladder)), true);
  EXPECT_EQ(User()["gold"], gold + 500);
  EXPECT_EQ(Post(Watch("dailyrewards"), Claim(ladder)), true);
  EXPECT_EQ(User()["gold"], gold + 1000);
  ExpectRefused(Watch("dailyrewards"), Claim(ladder));
  // Doubling does not climb the ladder, so it stands at 1, yet both finished videos count for the
  // mission on watching.
  EXPECT_EQ(Row(Missions()["dailymission"]["items"], "type", "video")["data"]["progress"], 1);
  EXPECT_EQ(Row(Missions()["mission"]["items"], "eventId", "watch-adverts")["data"]["count"], 2);

  // The ladder starts again at the bottom the next day.
  now += kDay;
  EXPECT_EQ(Row(Missions()["dailymission"]["items"], "type", "video")["data"]["progress"], 0);
}

TEST_F(DailyRoundTest, ABonusCardRunsForItsDaysAndMailsItsRewards) {
  Become("veteran");
  Json cards = Get("/api/storage/cards");
  EXPECT_FALSE(cards.contains("current"));
  EXPECT_EQ(cards["cards"].size(), 6);
  const std::size_t mails = Mails().size();

  ExpectRefused("/api/users/usecard/diamond");
  // The name holds an encoded slash and must be refused like any other that is not a card.
  ExpectRefused("/api/users/usecard/..%2Fgold");
  EXPECT_EQ(Get("/api/users/usecard/platinum")["remainDay"], 14);
  // The first mail arrives as soon as the card is used, not a day later.
  EXPECT_EQ(Mails().size(), mails + 1);
  cards = Get("/api/storage/cards");
  EXPECT_EQ(cards["current"]["type"], "platinum");
  EXPECT_EQ(Row(cards["cards"], "type", "platinum")["amount"], 1);
  // A gold card cannot replace the platinum one while that is running.
  ExpectRefused("/api/users/usecard/gold");

  now += 2 * kDay;
  EXPECT_EQ(Get("/api/storage/cards")["current"]["remainDay"], 12);
  // One mail from the first day and one for each of the two days since make three, although
  // nothing was asked of the server in between.
  EXPECT_EQ(Mails().size(), mails + 3);
  EXPECT_EQ(Get("/api/users/usecard/herald")["remainDay"], 14) << "a higher rank takes over";
}

}  // namespace
}  // namespace qm::localserver
