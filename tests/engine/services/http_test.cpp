/*
 * Sends requests through curl to a server inside the test process and checks what comes back.
 * Serving runs the server on its own thread, while Http makes progress only when Update is called,
 * with a time that the test chooses. Answers therefore arrive on the test's thread, and timeouts
 * can be checked without waiting for them. A status of 0 means that no HTTP answer was accepted,
 * and the error text then says why.
 */
#include "engine/services/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/backend/curl_transport.h"
#include "engine/base/temporary_folder.h"
#include "tests/support/expected_errors.h"

namespace qm {
namespace {

using namespace testing;

/// Serves on a free loopback port while it lives.
class Serving {
 public:
  // Members are initialised in the order of their declaration, so the port is bound before the
  // thread starts to listen. Waiting until the server runs also ensures that a stop soon
  // afterwards finds it listening.
  explicit Serving(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")), server(server), thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  // The server must stop before the thread member is destroyed, because jthread joins and
  // listening would otherwise not return.
  ~Serving() { server.stop(); }

  const int port;

 private:
  httplib::Server& server;
  std::jthread thread;
};

/// Sends the request and waits for its end, with the clock standing still.
HttpResponse Exchange(const HttpRequest& request, const std::filesystem::path& trusted = {}) {
  Http http(MakeCurlTransport(trusted));
  std::optional<HttpResponse> response;
  http.Send(request, [&](HttpResponse answer) { response = std::move(answer); });
  EXPECT_FALSE(response) << "called back from inside Send";
  while (!response) http.Update(0);
  return *response;
}

class HttpTest : public Test {
 protected:
  std::string Url(std::string_view path) {
    // The server starts with the first address asked for, so handlers have to be registered before
    // that.
    if (!serving) serving.emplace(server);
    return fmt::format("http://127.0.0.1:{}{}", serving->port, path);
  }

  httplib::Server server;
  // Declared after the server so that it is destroyed first and stops the server while it still
  // exists.
  std::optional<Serving> serving;
};

TEST_F(HttpTest, PostsHeadersAndBodyWithoutAHandshakeAndKeepsAnErrorsBody) {
  server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.status = 602;
    response.body = fmt::format("{}|{}|{}", request.get_header_value("Authorization"), request.has_header("Expect"),
                                request.body.size());
  });
  HttpRequest request{.method = HttpMethod::Post,
                      .url = Url("/echo"),
                      .headers = {{"Authorization", "Bearer t"}, {"Content-Type", "application/json"}}};
  EXPECT_THAT(Exchange(request), FieldsAre(602, "Bearer t|false|0", "HTTP 602"));

  // For a large body curl would by itself add an Expect header and wait for the server's consent;
  // the "false" shows that it does not.
  request.body = std::string(2'000'000, '\0');
  EXPECT_EQ(Exchange(request).body, "Bearer t|false|2000000");
}

TEST_F(HttpTest, ARequestTimesOutOnTheGivenClockAndHoldsUpNoOther) {
  std::promise<void> release;
  // The future is shared because the server stores handlers in a std::function, which needs them
  // to be copyable.
  server.Get("/slow", [released = release.get_future().share()](auto&, auto&) { released.wait(); });
  server.Get("/quick", [](auto&, auto&) {});
  Http http(MakeCurlTransport());
  std::vector<int> statuses;
  for (const char* path : {"/slow", "/quick"}) {
    http.Send({.url = Url(path), .timeout = 7}, [&](HttpResponse response) { statuses.push_back(response.status); });
  }

  while (statuses.empty()) http.Update(100);
  // Sent at 100 with a limit of 7, the slow request may still run at exactly 107 and ends only
  // beyond it.
  http.Update(107);
  EXPECT_THAT(statuses, ElementsAre(200));
  http.Update(107.1);
  EXPECT_THAT(statuses, ElementsAre(200, 0));
  EXPECT_FALSE(http.Busy());
  // Lets the blocked handler return so that the server can shut down.
  release.set_value();
}

TEST_F(HttpTest, WhatIsNotPlainHttpGetsNoAnswer) {
  server.Get("/away", [](auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
  // In turn: another scheme, a redirect to that scheme, a line break that would smuggle in a
  // second header, and a port where no server is expected.
  const HttpRequest requests[] = {{.url = "file:///etc/passwd"},
                                  {.url = Url("/away")},
                                  {.url = Url("/"), .headers = {{"Authorization", "a\r\nHost: b"}}},
                                  {.url = "http://127.0.0.1:1/"}};
  for (const HttpRequest& request : requests) {
    EXPECT_THAT(Exchange(request), FieldsAre(0, "", Not(IsEmpty()))) << request.url;
  }
}

TEST(Https, OnlyATrustedCertificateForTheRightHostIsAccepted) {
  const TemporaryFolder folder;
  const std::string certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
  ASSERT_EQ(0, std::system(fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 "
                                       "-subj /CN=test -addext subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>&-",
                                       certificate, key)
                               .c_str()));
  httplib::SSLServer server(certificate.c_str(), key.c_str());
  server.Get("/", [](auto&, httplib::Response& response) { response.body = "hello"; });
  const Serving serving(server);
  const auto at = [&](std::string_view host) {
    return HttpRequest{.url = fmt::format("https://{}:{}/", host, serving.port)};
  };

  EXPECT_THAT(Exchange(at("127.0.0.1"), certificate), FieldsAre(200, "hello", ""));
  EXPECT_THAT(Exchange(at("127.0.0.1")), FieldsAre(0, "", HasSubstr("certificate")));
  EXPECT_THAT(Exchange(at("localhost"), certificate), FieldsAre(0, "", HasSubstr("certificate")));
}

TEST(HttpCallbacks, OneThatThrowsOrSendsLeavesTheOthersInOrder) {
  Http http(nullptr);
  std::string order;
  http.Send({}, [&](HttpResponse) {
    // A request sent from within a callback is answered by the next Update, not by the one in
    // progress.
    http.Send({}, [&](HttpResponse) { order += "later"; });
    throw std::runtime_error("broken");
  });
  http.Send({}, [&](HttpResponse) { order += "second "; });

  http.Update(0);
  EXPECT_EQ(order, "second ");
  http.Update(0);
  EXPECT_EQ(order, "second later");
  EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace qm
