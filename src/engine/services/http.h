#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// What a POST carries. Without one, as with an empty one, it announces a length of 0: servers insist on a length.
  std::optional<std::string> body;
  /// In seconds of real time.
  float timeout = 30;
};

struct HttpResponse {
  /// 0 when no whole answer arrived.
  int status = 0;
  /// Also that of an error status.
  std::string body;
  /// Why the request did not succeed. It never holds the address, so it is safe to log.
  std::string error;

  bool Succeeded() const { return status > 0 && status < 400; }
};

/// A request on its way. Destroying it aborts the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  /// Makes what progress it can without blocking; gives the response once there is one.
  virtual std::optional<HttpResponse> Poll() = 0;
};

/// A transfer whose outcome is known from the start. Without a response it never ends.
class SettledTransfer : public HttpTransfer {
 public:
  explicit SettledTransfer(std::optional<HttpResponse> response) : response(std::move(response)) {}
  std::optional<HttpResponse> Poll() override { return response; }

 private:
  std::optional<HttpResponse> response;
};

/// What carries requests. It outlives its transfers.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

/// Whether the address is an http or https one, free of blanks and control characters.
bool IsWebAddress(std::string_view url);
/// Whether a web address names this machine.
bool IsLoopbackAddress(std::string_view url);

/// Runs any number of requests at once. Each ends with exactly one call of its callback, from `Update`; those that
/// end in one frame are delivered in the order they were sent.
class Http {
 public:
  using Callback = std::function<void(HttpResponse)>;

  /// Without a transport no request gets an answer.
  explicit Http(std::unique_ptr<HttpTransport> transport) : transport(std::move(transport)) {}

  void Send(const HttpRequest& request, Callback onDone);
  bool Busy() const { return !exchanges.empty(); }

  void Update(double realTime);
  /// Aborts every request without calling back; for the end of the run.
  void AbandonAll();

 private:
  struct Exchange {
    std::unique_ptr<HttpTransfer> transfer;
    Callback onDone;
    float timeout;
    std::optional<double> startTime;
  };

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request);

  std::unique_ptr<HttpTransport> transport;
  std::list<Exchange> exchanges;
};

}  // namespace qm
