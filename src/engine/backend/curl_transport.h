#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/http.h"

namespace qm {

/// HTTP and HTTPS through libcurl, on the calling thread. Certificates are always verified: against the system's
/// authorities, or against those of the given file.
std::unique_ptr<HttpTransport> MakeCurlTransport(const std::filesystem::path& trustedCertificates = {});

}  // namespace qm
