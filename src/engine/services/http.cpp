#include "engine/services/http.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/services/notify.h"

namespace qm {
namespace {

/// Lets a caller that measures a timed-out request in single precision still find more than the time-out.
constexpr double kTimeoutMargin = 0.02;

bool StartsWithInAnyCase(std::string_view text, std::string_view lowerPrefix) {
  return std::ranges::equal(text.substr(0, lowerPrefix.size()), lowerPrefix, {},
                            [](unsigned char letter) { return std::tolower(letter); });
}

bool BreaksLine(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

std::unique_ptr<HttpTransfer> Refuse(std::string reason) {
  return std::make_unique<SettledTransfer>(HttpResponse{.error = std::move(reason)});
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return (StartsWithInAnyCase(url, "http://") || StartsWithInAnyCase(url, "https://")) &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter == ' ' || std::iscntrl(letter); });
}

bool IsLoopbackAddress(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  std::string_view host = url.substr(url.find("//") + 2);
  host = host.substr(0, host.find_first_of("/?#"));
  if (!host.ends_with(']')) host = host.substr(0, host.rfind(':'));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

void Http::Send(const HttpRequest& request, Callback onDone) {
  exchanges.push_back({Start(request), std::move(onDone), request.timeout});
}

std::unique_ptr<HttpTransfer> Http::Start(const HttpRequest& request) {
  if (!IsWebAddress(request.url)) return Refuse("Not an http or https address");
  if (std::ranges::any_of(request.headers, BreaksLine)) return Refuse("A header holds a line break");
  return transport ? transport->Start(request) : Refuse("No network");
}

void Http::Update(double realTime) {
  std::vector<std::pair<Callback, HttpResponse>> finished;
  exchanges.remove_if([&](Exchange& exchange) {
    if (!exchange.startTime) exchange.startTime = realTime;
    std::optional<HttpResponse> response = exchange.transfer->Poll();
    if (!response && realTime - *exchange.startTime > exchange.timeout + kTimeoutMargin) {
      response = HttpResponse{.error = "Request timed out"};
    }
    if (response) finished.emplace_back(std::move(exchange.onDone), std::move(*response));
    return response.has_value();
  });
  for (auto& [onDone, response] : finished) {
    if (!response.Succeeded() && response.error.empty()) response.error = fmt::format("HTTP {}", response.status);
    Notify(std::move(onDone), std::move(response));
  }
}

void Http::AbandonAll() {
  while (Busy()) std::exchange(exchanges, {}).clear();
}

}  // namespace qm
