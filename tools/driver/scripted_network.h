#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/http.h"

namespace qm::driver {

/// The network as a script sees it: real HTTP, with faults on demand and a record of what was sent. A request runs to
/// its end inside the call that sends it. So the virtual clock stands still meanwhile, and the server meets requests
/// in the order they were sent; the game still gets the answer in a later frame.
class ScriptedNetwork {
 public:
  /// Which requests a path stands for: those for it and below it, or those for it alone, where a segment in braces,
  /// such as "{plant}", stands for any one segment.
  enum class Reach { Below, Exactly };

  /// A transport for one launch of the game. It must not outlive this object.
  std::unique_ptr<HttpTransport> Connect();

  /// The next request for this path never reaches the server. `kind` is a status number, "hang", "empty", "garbage"
  /// or "no-data".
  void AddFault(std::string path, std::string_view kind, Reach reach = Reach::Below);
  /// The next request for this path gets this answer in the server's place; without one it hangs.
  void AddAnswer(std::string path, std::optional<HttpResponse> response);

  /// While this is off, no request gets an answer.
  void SetOnline(bool value) { online = value; }
  bool Online() const { return online; }

  const std::vector<HttpRequest>& Sent() const { return sent; }
  /// The seconds spent so far waiting for the server's answers. A script's step waits for each answer, where the game
  /// itself goes on drawing frames while a request is under way.
  double SecondsWaited() const { return secondsWaited; }
  std::vector<HttpRequest> SentTo(std::string_view path, Reach reach = Reach::Below) const;

 private:
  class Transport;
  struct Answer {
    std::string path;
    std::optional<HttpResponse> response;
    Reach reach = Reach::Below;
  };

  std::optional<HttpResponse> Exchange(const HttpRequest& request, HttpTransport& wire);

  std::vector<Answer> answers;
  std::vector<HttpRequest> sent;
  bool online = true;
  double secondsWaited = 0;
};

}  // namespace qm::driver
