/*
 * Builds the invitation link from the settings and a referral code, and has a web service shorten
 * it. The long link carries other addresses inside its query, so their separators are encoded
 * first. A caller of the shortening needs the long link at hand as its own fallback for a failed
 * request.
 */
#include "menu/settings/share_link.h"

#include <fmt/format.h>

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/serial/record.h"
#include "network/fetch.h"
#include "network/server_path.h"

namespace qm {
namespace {

constexpr float kShortenerTimeout = 30;

struct LinkSuffix {
  static void Describe(Schema<LinkSuffix>& schema) { schema.Field("option", &LinkSuffix::option); }

  std::string option = "SHORT";
};

struct ShortLinkRequest {
  static void Describe(Schema<ShortLinkRequest>& schema) {
    schema.Field("longDynamicLink", &ShortLinkRequest::longDynamicLink).Field("suffix", &ShortLinkRequest::suffix);
  }

  std::string longDynamicLink;
  LinkSuffix suffix;
};

struct ShortLinkData {
  static void Describe(Schema<ShortLinkData>& schema) { schema.Field("shortLink", &ShortLinkData::shortLink); }

  std::string shortLink;
};

/// An address as the value of a query parameter: its own separators must not end that value.
std::string Nested(std::string_view url) {
  std::string nested;
  // Only = and & are replaced and the rest is copied, percent signs included: id=a&hl=b becomes
  // id%3Da%26hl%3Db.
  for (const char c : url) nested += c == '=' ? "%3D" : c == '&' ? "%26" : std::string(1, c);
  return nested;
}

}  // namespace

std::string LongShareLink(std::string_view refCode) {
  const Settings& settings = GameSettings();
  // The equals sign after qmref is written already encoded, so with the code AB12 the part
  // ?qmref%3DAB12 stays inside the value of the link parameter.
  return fmt::format(
      "{0}/?link={1}?qmref%3D{2}&apn={3}&st=Download+Quillmoor+Now!!!&sd=Input+giftcode+'{2}'+to+rewards&si={4}"
      "&utm_campaign=ccc&utm_medium=bbb&utm_source=aaa",
      settings.shareLinkDomain, Nested(settings.storeUrl), PercentEncode(refCode), settings.applicationId,
      Nested(settings.sharePictureUrl));
}

Task<std::optional<std::string>> ShortenLink(std::string longLink) {
  const Settings& settings = GameSettings();
  const std::string url =
      fmt::format("{}/v1/shortLinks?key={}", settings.shortenerDomain, PercentEncode(settings.shortenerKey));
  HttpRequest request = JsonRequest(HttpMethod::Post, url, std::nullopt, kShortenerTimeout);
  // The long link is copied into the body because it is needed again as the result if the answer
  // has no short one.
  request.body = ToJson(ShortLinkRequest{.longDynamicLink = longLink});

  const HttpResponse response = co_await Fetch(std::move(request));
  if (!response.Succeeded()) {
    Log::Warning("The share link was not shortened: {}", response.error);
    co_return std::nullopt;
  }
  const auto answer = TryFromJson<ShortLinkData>(response.body);
  co_return answer && !answer->shortLink.empty() ? answer->shortLink : longLink;
}

}  // namespace qm
