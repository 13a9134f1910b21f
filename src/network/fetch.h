#pragma once

#include "engine/async/task.h"
#include "engine/services/http.h"

namespace qm {

/// Sends a request as it stands and gives its response. It shows the player nothing.
Task<HttpResponse> Fetch(HttpRequest request);

/// A request with the JSON content type and, when a token is given, the bearer header.
HttpRequest JsonRequest(HttpMethod method, std::string url, const std::optional<std::string>& token, float timeout);

}  // namespace qm
