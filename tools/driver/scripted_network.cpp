/*
 * Stands between the game and real HTTP. Each launch gets a `Transport`, whose `Start` runs the
 * whole exchange at once and returns a transfer that is already settled. `Exchange` records the
 * request, then answers it from the offline switch, from the first prepared answer that matches,
 * or from the server, in that order. The record and the prepared answers belong to the network, so
 * they outlast a restart of the game.
 */
#include "tools/driver/scripted_network.h"

#include <algorithm>
#include <ranges>
#include <thread>

#include "engine/backend/curl_transport.h"
#include "engine/base/text.h"
#include "tools/driver/script.h"

namespace qm::driver {
namespace {

constexpr int kOk = 200;
constexpr std::chrono::microseconds kPollInterval{100};

/// The segments of a path, without the empty ones that slashes at its ends leave.
std::vector<std::string_view> SegmentsOf(std::string_view path) {
  std::vector<std::string_view> segments;
  for (const auto part : std::views::split(path, '/')) {
    if (!part.empty()) segments.emplace_back(part.begin(), part.end());
  }
  return segments;
}

/// A domain may end in a path of its own, so `path` can begin at any segment of the address.
bool Matches(const HttpRequest& request, std::string_view path, ScriptedNetwork::Reach reach) {
  // The query is cut off and a slash added, so that a path matches only up to the end of a
  // segment: "/plant" is found in "/api/plant/7/" and in "/api/plant/", but not in "/api/plants/".
  const std::string address = request.url.substr(0, request.url.find('?')) + '/';
  if (reach == ScriptedNetwork::Reach::Below)
    return address.find(fmt::format("{}{}", path, path.ends_with('/') ? "" : "/")) != std::string::npos;
  // The address's last segments, one for one.
  const std::vector<std::string_view> sent = SegmentsOf(address);
  const std::vector<std::string_view> wanted = SegmentsOf(path);
  if (wanted.size() > sent.size()) return false;
  return std::ranges::equal(wanted, sent | std::views::drop(sent.size() - wanted.size()),
                            [](std::string_view pattern, std::string_view segment) {
                              return pattern == segment || (pattern.starts_with('{') && pattern.ends_with('}'));
                            });
}

// Nothing returned means that the request stays unanswered. Status 0 is a failed connection, which
// has an error text and no status; other numbers come with a JSON body that repeats them.
std::optional<HttpResponse> FaultyResponse(std::string_view kind) {
  if (kind == "hang") return std::nullopt;
  if (kind == "empty") return HttpResponse{kOk};
  if (kind == "garbage") return HttpResponse{kOk, "<html>{\"data\": [garbage"};
  if (kind == "no-data") return HttpResponse{kOk, R"({"code":0,"success":false,"msg":"No data"})"};
  const std::optional<int> status = ParseInt(kind);
  if (!status) throw StepFailure("{} is not a status, hang, empty, garbage or no-data", kind);
  if (*status == 0) return HttpResponse{.error = "No answer"};
  return HttpResponse{*status, fmt::format(R"({{"statusCode":{0},"message":"Fault {0}"}})", *status)};
}

}  // namespace

class ScriptedNetwork::Transport : public HttpTransport {
 public:
  explicit Transport(ScriptedNetwork& network) : network(network) {}

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
    // `Exchange` has finished before the transfer exists, which is why the virtual clock cannot
    // move during a request.
    return std::make_unique<SettledTransfer>(network.Exchange(request, *wire));
  }

 private:
  ScriptedNetwork& network;
  std::unique_ptr<HttpTransport> wire = MakeCurlTransport();
};

std::unique_ptr<HttpTransport> ScriptedNetwork::Connect() { return std::make_unique<Transport>(*this); }

void ScriptedNetwork::AddFault(std::string path, std::string_view kind, Reach reach) {
  // The kind is read now rather than when a request comes, so a misspelled one fails at the step
  // that wrote it. Answers for the same path queue up: two of them serve the next two requests, in
  // the order they were added.
  answers.push_back({std::move(path), FaultyResponse(kind), reach});
}

void ScriptedNetwork::AddAnswer(std::string path, std::optional<HttpResponse> response) {
  answers.push_back({std::move(path), std::move(response)});
}

std::vector<HttpRequest> ScriptedNetwork::SentTo(std::string_view path, Reach reach) const {
  std::vector<HttpRequest> matching;
  std::ranges::copy_if(sent, std::back_inserter(matching),
                       [&](const HttpRequest& request) { return Matches(request, path, reach); });
  return matching;
}

std::optional<HttpResponse> ScriptedNetwork::Exchange(const HttpRequest& request, HttpTransport& wire) {
  // Recorded before anything can answer it, so `SentTo` also counts requests that met a fault or
  // no network. Being offline is tested next, so it uses up no prepared answer.
  sent.push_back(request);
  if (!online) return HttpResponse{.error = "No network"};

  const auto answer =
      std::ranges::find_if(answers, [&](const Answer& entry) { return Matches(request, entry.path, entry.reach); });
  if (answer != answers.end()) {
    // Moved out first, because erasing the entry destroys it and ends the iterator's validity.
    std::optional<HttpResponse> response = std::move(answer->response);
    answers.erase(answer);
    return response;
  }

  // Real time, as the virtual clock stands still here. Prepared answers return above and add
  // nothing to the seconds waited.
  const auto started = std::chrono::steady_clock::now();
  const std::unique_ptr<HttpTransfer> transfer = wire.Start(request);
  while (true) {
    if (std::optional<HttpResponse> response = transfer->Poll()) {
      secondsWaited += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      return response;
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace qm::driver
