/*
 * Runs HTTP requests side by side on one libcurl multi handle, which the transport owns and its
 * transfers borrow, so the transport must outlive them. Transfers advance only when one of them is
 * polled without a response at hand. Such a poll drives all that share the handle, and each result
 * finds its transfer through the pointer stored in the easy handle. The body gathers in the write
 * callback until the end of the transfer turns it into a response.
 */
#include "engine/backend/curl_transport.h"

#include <curl/curl.h>

#include <stdexcept>

namespace qm {
namespace {

constexpr long kMaxRedirects = 8;
constexpr size_t kMaxBodySize = 64 << 20;
/// `Http` keeps the time-out, on a clock that may stand still. This later one, on the wall clock, is the last resort.
constexpr float kBackstopSeconds = 10;

class CurlTransfer : public HttpTransfer {
 public:
  CurlTransfer(CURLM* multi, const HttpRequest& request, const std::filesystem::path& trustedCertificates)
      : multi(multi), easy(curl_easy_init()) {
    if (!easy) throw std::runtime_error("libcurl cannot start a request");
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // The sum is cut to whole seconds: a time-out of 2.5 gives 12.5, so libcurl gives up after 12.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeout + kBackstopSeconds));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // From here on libcurl holds this object's address, for finding it again and for the write
    // callback. That is why a transfer cannot be copied and stays where it was made.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    if (!trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates.c_str());
    // A proxy would look for this machine's own servers on itself.
    if (IsLoopbackAddress(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    FollowRedirects(request);
    SetContent(request);
    curl_multi_add_handle(multi, easy);
  }

  ~CurlTransfer() override {
    // The handle must leave the multi handle before it is cleaned up. The header list goes last,
    // since libcurl reads it in place and keeps no copy. A transfer destroyed halfway is thereby
    // abandoned.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  std::optional<HttpResponse> Poll() override {
    // Another transfer's poll may have finished this one already; its response is then handed over
    // without driving the rest.
    if (!response) AdvanceAll();
    return std::move(response);
  }

 private:
  static size_t Receive(const char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<CurlTransfer*>(self)->body;
    // Taking fewer bytes than were offered makes libcurl abort the transfer with a write error, so
    // a body beyond 64 MiB ends as a failed response and not as a shortened one.
    if (body.size() + count > kMaxBodySize) return 0;
    body.append(bytes, count);
    return count;
  }

  /// A request that began enciphered is never redirected into the clear.
  void FollowRedirects(const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
  }

  void SetContent(const HttpRequest& request) {
    // A name with nothing after its colon removes one of libcurl's own headers.
    headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : request.headers) {
      // libcurl sends a header without a value only when it is written with a semicolon: "X-Note"
      // with an empty value is passed as "X-Note;" and goes out as "X-Note:".
      headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (request.method != HttpMethod::Post) return;
    const std::string content = request.body.value_or("");
    // The size has to be set before the copy is made, because libcurl then copies that many bytes.
    // Without it the content would end at its first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(content.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, content.c_str());
  }

  /// The transfers of one transport move together, so this may finish others too.
  void AdvanceAll() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      CurlTransfer* finished = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      finished->Finish(message->data.result);
    }
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Only a failure of the transfer itself gives an error text. A 404 still counts as CURLE_OK
    // here, and arrives as a response with that status and its body.
    response = result == CURLE_OK ? HttpResponse{.status = static_cast<int>(status), .body = std::move(body)}
                                  : HttpResponse{.error = curl_easy_strerror(result)};
  }

  CURLM* multi;
  CURL* easy;
  curl_slist* headers = nullptr;
  std::string body;
  std::optional<HttpResponse> response;
};

class CurlTransport : public HttpTransport {
 public:
  explicit CurlTransport(std::filesystem::path trustedCertificates)
      : trustedCertificates(std::move(trustedCertificates)) {
    if (!multi) throw std::runtime_error("libcurl cannot start");
  }

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
    return std::make_unique<CurlTransfer>(multi.get(), request, trustedCertificates);
  }

 private:
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::filesystem::path trustedCertificates;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport(const std::filesystem::path& trustedCertificates) {
  // The static makes the global set-up run once, on the first call, and before the transport
  // creates its multi handle.
  [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlTransport>(trustedCertificates);
}

}  // namespace qm
