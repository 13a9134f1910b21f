/*
 * Runs the API controller against a real HTTP server on the local machine, and against faults that
 * the play script injects. The fixture waits for the login scene and points the game at the echo
 * server; a request is then played until its task ends, and the callback that ran is compared
 * together with the notice on screen. Maintenance, an expired login and the token are state that
 * outlasts a request, so the order of requests within a test matters. The battle and tracking
 * tests at the end use the plain game fixture without the echo server.
 */
#include "network/api_controller.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "engine/base/date_time.h"
#include "engine/services/services.h"
#include "tests/support/game_test.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// A real server that answers /reply/STATUS with that status and the body that it was sent, and the clock with
/// whatever it is given.
class EchoServer {
 public:
  EchoServer() {
    server.Post(R"(/reply/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.status = std::stoi(request.matches[1]);
      response.set_content(request.body, "application/json");
    });
    // The handler runs on a thread of the server while SetClock runs on the test's, so both take
    // the guard.
    server.Get("/api/time/now", [this](const httplib::Request&, httplib::Response& response) {
      const std::scoped_lock lock(guard);
      response.set_content(clock, "application/json");
    });
    // Binding comes before the thread starts, because the domain needs the port that the system
    // picked. The loop at the end holds the constructor until the server accepts requests.
    domain = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    // One request per connection, so no worker is left waiting on an idle connection when the
    // server stops.
    server.set_keep_alive_max_count(1);
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~EchoServer() { server.stop(); }

  void SetClock(std::string answer) {
    const std::scoped_lock lock(guard);
    clock = std::move(answer);
  }

  std::string domain;

 private:
  std::mutex guard;
  std::string clock;
  httplib::Server server;
  // Declared last and so destroyed first: the thread is joined, after stop() has ended its loop,
  // while the server, the clock and the guard still exist.
  std::jthread thread;
};

class ApiControllerTest : public GameTest {
 protected:
  static constexpr Endpoint kReply{"/reply/"};
  // The body says 400 whatever status it is sent with, which shows that the failure reported is
  // the HTTP status.
  static constexpr char kRefusal[] = R"({"statusCode": 400, "message": "Words of the server"})";

  void SetUp() override {
    Play("wait-scene Login");
    Api().SetGameServerDomain(echo.domain);
  }

  /// Makes a request, plays until its task has ended, and tells which callback ran.
  std::string Outcome(int status, std::string body) {
    // Stays "none" if neither callback runs. The callbacks hold it by reference, so the request
    // has to end before this method returns.
    std::string outcome = "none";
    const Task<> request = Api().PostDataToServer(
        kReply / status, std::move(body), [&](const std::string& answer) { outcome = "success " + answer; },
        [&](int failure) { outcome = fmt::format("failure {}", failure); });
    EXPECT_TRUE(session.WaitUntil([&] { return request.Done(); }, 10));
    return outcome;
  }
  /// Asks the server's clock and plays until the answer has come.
  DateTime ServerTime() {
    const auto time = std::make_shared<DateTime>();
    // The pointer is a parameter and not a capture: the lambda is a temporary that is gone after
    // this statement, while a coroutine keeps its parameters in its own frame. Sharing the time
    // keeps it valid even if the wait gives up first.
    const Task<> asking = [](std::shared_ptr<DateTime> into) -> Task<> {
      *into = co_await Api().GetTimeUtcNow();
    }(time);
    EXPECT_TRUE(session.WaitUntil([&] { return asking.Done(); }, 10));
    return *time;
  }
  void Dismiss(std::string_view notice) {
    Play(fmt::format("wait-for \"{}\" 1\ntap \"Ok\"\nwait-gone #notice", notice));
  }

  EchoServer echo;
};

TEST_F(ApiControllerTest, EachAnswerHasItsCallbackAndItsNotice) {
  const struct {
    int status;
    // A null notice means that none may appear. An empty 200 runs neither callback, and the 401
    // comes last because it starts the loading of another scene.
    const char *body, *outcome, *notice;
  } rows[] = {
      {200, "text", "success text", nullptr},
      {200, "", "none", nullptr},
      {400, kRefusal, "failure 400", "Words of the server"},
      {500, "<html>", "failure 500", "Something went wrong"},
      {502, "", "failure 502", "Something went wrong"},
      {401, kRefusal, "failure 401", "Your login has expired"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Outcome(row.status, row.body), row.outcome);
    row.notice ? Dismiss(row.notice) : Play("expect-not #notice");
  }
  EXPECT_TRUE(Loader().IsLoading()) << "an expired login leads to the login scene";
}

TEST_F(ApiControllerTest, MaintenanceSilencesAllButTheClock) {
  for (const int status : {602, 604}) {
    // Maintenance from the first status would hold back the request for the second, so it is
    // cleared at the start of each round.
    Api().ClearMaintenance();
    EXPECT_EQ(Outcome(status, kRefusal), fmt::format("failure {}", status));
    Dismiss("Words of the server");
    EXPECT_EQ(Outcome(200, "text"), "none");
  }
  Api().GetTimeUtcNow();
  Play("expect-not #notice");
  EXPECT_THAT(Sent("/reply/200"), IsEmpty());
  EXPECT_THAT(Sent("/api/time/now").back().headers, SizeIs(1)) << "the clock is asked without a token";
}

TEST_F(ApiControllerTest, TheServerClockIsReadInUtcOrElseTheDeviceClockOfTheCallIsTaken) {
  echo.SetClock(R"({"data": "2001-02-03T04:05:06.5+02:00"})");
  EXPECT_EQ(FormatDateTime(ServerTime()), "2001-02-03T02:05:06.500Z");

  for (const char* unreadable : {R"({"data": "tea time"})", R"({"code": 1})", "", "<html>"}) {
    echo.SetClock(unreadable);
    // Time passes while the answer is awaited, so the exact match shows that the device clock was
    // read at the call and not when the answer came.
    const DateTime asked = Time::UtcNow();
    EXPECT_EQ(ServerTime(), asked) << unreadable;
  }

  // This answer could be read, so only the missing network can lead to the device clock here.
  echo.SetClock(R"({"data": "2001-02-03T04:05:06Z"})");
  Play("network off");
  const DateTime asked = Time::UtcNow();
  EXPECT_EQ(ServerTime(), asked);
  Play("expect-not #notice");
}

TEST_F(ApiControllerTest, AForcedUpdateOpensTheStoreAndNeverCloses) {
  EXPECT_EQ(Outcome(603, kRefusal), "failure 603");
  // The second tap finds the button still there, and each tap opens the store once.
  Play("tap \"Update\"\nwait 1\ntap \"Update\"\nwait 1\nexpect \"Words of the server\"");
  EXPECT_THAT(OpenedUrls(), ElementsAre(GameSettings().storeUrl, GameSettings().storeUrl));
}

TEST_F(ApiControllerTest, NoNetworkNoAnswerAndATimeOutDiffer) {
  Play("network off");
  EXPECT_EQ(Outcome(200, "text"), "none");
  EXPECT_THAT(Sent("/reply"), IsEmpty());
  Dismiss("The server cannot be reached");

  // The request has to time out within the 10 seconds that Outcome waits. Unlike the case without
  // network, it was started, so the failure callback runs with status 0.
  Play("network on\nfault /reply hang");
  EXPECT_EQ(Outcome(200, "text"), "failure 0");
  Dismiss("The server cannot be reached");

  // With the game's time stopped the request still times out, but no notice is shown.
  Time::SetScale(0);
  Play("fault /reply hang");
  EXPECT_EQ(Outcome(200, "text"), "failure 0");
  Play("expect-not #notice");
  Time::SetScale(1);

  Api().SetGameServerDomain("http://127.0.0.1:1");
  EXPECT_EQ(Outcome(200, "text"), "failure 0");
  Play("expect-not #notice");
}

TEST_F(ApiControllerTest, OutsideTextIsOneSegmentAndTheTokenIsSealed) {
  // Slashes, the question mark, the space and the accented letter are escaped, so the text cannot
  // add segments or a query. A segment of just two dots has nothing to escape and would climb the
  // path, so no URL is made at all.
  EXPECT_EQ(Api().GetStandardUrl(Subdirectory::Levelup / "../gacha/10? é" / "levelup", "&type=x"),
            echo.domain + "/api/heros/..%2Fgacha%2F10%3F%20%C3%A9/levelup?version=1.0.0&os=1&appId=1&type=x");
  EXPECT_EQ(Api().GetStandardUrl(Subdirectory::LinkAccount / ".."), "");

  Api().SetToken("secret-token");
  Outcome(200, "text");
  EXPECT_THAT(Sent("/reply").back().headers, testing::Contains(testing::Pair("Authorization", "Bearer secret-token")));
  EXPECT_THAT(Platform().files.Read("preferences.json").value(), Not(HasSubstr("secret-token")));
}

using TimeOutTest = GameTest;

TEST_F(TimeOutTest, InABattleItsNoticeLeadsBackToTheMenuWithoutTheDataStep) {
  Play("profile veteran\nbattle 1 1\nfault /api/items hang");
  // Counted before the request, so that equal totals at the end prove that the way back loaded
  // neither again.
  const size_t menuLoads = Sent("/api/pve/load").size() + Sent("/api/startgame/loadAll").size();
  Api().GetDataFromServer(Subdirectory::GetItemList);
  Play("wait-for \"The server cannot be reached\" 8\ntap \"Ok\"\nwait-scene Menu");
  EXPECT_EQ(Sent("/api/pve/load").size() + Sent("/api/startgame/loadAll").size(), menuLoads);
}

using TrackingTest = GameTest;

TEST_F(TrackingTest, AFailedEventIsLoggedWithoutTheDeviceId) {
  std::string logged;
  const Log::Listener listener([&](LogLevel, std::string_view line) { logged += line; });
  Play("profile new\nfault /api/user/event 500\nbattle 1 1\nwait 3");
  EXPECT_THAT(logged, testing::AllOf(HasSubstr(R"("value":"start")"), Not(HasSubstr(Platform().device.Id()))));
}

TEST_F(TrackingTest, ItLogsInAgainAfterA401ButOnlyThreeTimesARun) {
  std::string logged;
  const Log::Listener listener([&](LogLevel, std::string_view line) { logged += line; });
  Play("fault /api/auth/login 500\nwait-scene Login");
  EXPECT_FALSE(TrackingClient::IsLoggedIn());
  EXPECT_THAT(logged, testing::AllOf(HasSubstr("QM: Fail to login"), Not(HasSubstr(Platform().device.Id()))));

  // The failed login at the start was the first of three. The first two 401s use up the others and
  // succeed; the third finds none left and the client stays logged out.
  for (const bool attemptsLeft : {true, true, false}) {
    Play("fault /api/user/event 401");
    Api().Tracking().PostDataToOrla("{}", Subdirectory::OrlaEventTracking);
    Play("wait 0.2\nexpect-not #notice");
    EXPECT_EQ(TrackingClient::IsLoggedIn(), attemptsLeft);
  }
  EXPECT_THAT(Sent("/api/auth/login"), SizeIs(3));

  // For a tester the event is dropped before it is sent, so the count stays at the three from the
  // loop.
  Api().Tracking().isPlayerTester = [] { return true; };
  Api().Tracking().PostDataToOrla("{}", Subdirectory::OrlaEventTracking);
  EXPECT_THAT(Sent("/api/user/event"), SizeIs(3));
}

}  // namespace
}  // namespace qm
