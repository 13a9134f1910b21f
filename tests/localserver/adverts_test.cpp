/*
 * Plays advert viewings against the test server and checks what each one pays. Watch opens a
 * viewing and builds the path that finishes it. The tests post to that path, with the battle or
 * plant concerned as the body, and read the user, plant or config back to see the effect.
 */
#include "localserver/base/secrets.h"
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

class AdvertRoutesTest : public ServerTest {
 protected:
  /// Opens a viewing and gives the path that finishes it.
  std::string Watch(const std::string& type) const {
    // The start route answers in cipher under the server's own settings. A reply that does not
    // decrypt becomes empty text, which the parser rejects, so the test fails here and not on a
    // malformed path.
    const Cipher cipher{server->Settings().cipherKey, server->Settings().cipherIv};
    const Json viewing = Json::parse(cipher.Decrypt(Get("/api/ads/start")).value_or(""));
    return "/api/ads/finish/" + viewing.at("id").get<std::string>() + "/" + type;
  }

  const Json nothing = Json::object();
};

TEST_F(AdvertRoutesTest, AViewingPaysOnceAndTheDaysQuotaHolds) {
  Become("new");
  ExpectRefused("/api/ads/finish/guess/energy", nothing);
  ExpectRefused(Watch("jackpot"), nothing);
  // Five starts at 2 energy each take 60 down to 50, which leaves room to see the payments: 54,
  // 58, then 62 cut to 60.
  for (int level = 0; level < 5; ++level) Start(1, 1);

  for (int view = 0; view < 3; ++view) {
    const int energy = User()["energy"];
    const std::string finish = Watch("energy");
    EXPECT_EQ(Post(finish, nothing), true);
    EXPECT_EQ(User()["energy"], std::min(energy + 4, 60));
    ExpectRefused(finish, nothing);
  }
  EXPECT_EQ(Row(Load()["config"]["adsSettings"], "adsName", "energy")["adsQuota"], 0);
  ExpectRefused(Watch("energy"), nothing);
}

TEST_F(AdvertRoutesTest, TheGoldOfAWonBattleIsDoubledOnce) {
  Become("new");
  const Json started = Start(1, 1);
  const Json battle = {{"pveId", started["pveId"]}};
  ExpectRefused(Watch("x2gold"), battle);

  const int before = User()["gold"];
  Post("/api/pve/end", EndRequest(started, "win"));
  const int won = User()["gold"].get<int>() - before;
  Post(Watch("x2gold"), battle);
  // Ending the battle paid once and the video pays the same again, so 20 won would leave 40 more
  // than before.
  EXPECT_EQ(User()["gold"], before + 2 * won);
  ExpectRefused(Watch("x2gold"), battle);
}

TEST_F(AdvertRoutesTest, TwoVideosReviveAPlantThatHadAnHourToWait) {
  Become("new");
  Post("/api/pve/end", EndRequest(Start(1, 1), "win", {{"plant-101", 0}, {"plant-104", 100}}));
  const Json plant = {{"heroId", "plant-101"}};
  EXPECT_EQ(Post(Watch("revival"), plant)["status"], "died");
  // No time passes between the two posts, so the second video ends the wait, not the clock.
  EXPECT_EQ(Post(Watch("revival"), plant)["status"], "used");
}

}  // namespace
}  // namespace qm::localserver
