/*
 * Builds JSON requests and awaits their responses through the platform's HTTP service.
 */
#include "network/fetch.h"

#include "engine/services/services.h"

namespace qm {

Task<HttpResponse> Fetch(HttpRequest request) {
  const Pending<HttpResponse> response;
  Platform().http.Send(request, response.Resolver());
  co_return co_await response;
}

HttpRequest JsonRequest(HttpMethod method, std::string url, const std::optional<std::string>& token, float timeout) {
  HttpRequest request{.method = method, .url = std::move(url), .timeout = timeout};
  request.headers.emplace_back("Content-Type", "application/json");
  // An empty token still counts as given and produces the header; pass std::nullopt to leave it
  // out.
  if (token) request.headers.emplace_back("Authorization", "Bearer " + *token);
  return request;
}

}  // namespace qm
