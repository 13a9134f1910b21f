/*
 * Tests the shape of an e-mail address by splitting it at "@" and at the dots and checking the
 * characters of each piece, and cuts the referral code out of a link. Text is decoded to code
 * points before it is judged, so letters of other scripts count like Latin ones.
 */
#include "login/form_rules.h"

#include <algorithm>
#include <locale>

#include "core/constants_data.h"
#include "engine/base/text.h"
#include "engine/text/rich_text.h"

namespace qm::FormRules {
namespace {

/// The locale that knows the letters of every script, where the system has it.
std::locale UnicodeLocale() {
  try {
    return std::locale("C.UTF-8");
  } catch (const std::runtime_error&) {
    // Without that locale the check still works, but letters outside ASCII may be refused.
    return std::locale::classic();
  }
}

// An empty text is no word, so an empty piece of an address is refused.
bool IsWord(std::string_view text, std::u32string_view alsoAllowed = U"") {
  static const std::locale unicode = UnicodeLocale();
  return !text.empty() && std::ranges::all_of(DecodeUtf8(text), [&](char32_t code) {
    return std::isalnum(static_cast<wchar_t>(code), unicode) || code == U'_' ||
           alsoAllowed.find(code) != std::u32string_view::npos;
  });
}

bool IsEnding(std::string_view label) {
  // Counts code points, not bytes: two Cyrillic letters take four bytes but have length 2.
  const size_t length = DecodeUtf8(label).size();
  return IsWord(label) && (length == 2 || length == 3);
}

}  // namespace

bool IsValid(std::string_view emailaddress) {
  const std::vector<std::string> sides = Split(emailaddress, '@');
  if (sides.size() != 2 || !IsWord(sides[0], U".-")) return false;
  const std::vector<std::string> labels = Split(sides[1], '.');
  return labels.size() >= 2 && IsWord(labels[0], U"-") && std::all_of(labels.begin() + 1, labels.end(), IsEnding);
}

std::string GetRefCode(std::string_view refLink) {
  constexpr std::string_view kKey = ConstantsData::REF_LINK_SIGN_ID;
  const size_t keyAt = refLink.find(kKey);
  if (keyAt == std::string_view::npos) return "";
  const std::string_view rest = refLink.substr(keyAt + kKey.size());
  // Without an "&" the search gives npos, and substr then takes all that is left.
  return std::string(rest.substr(0, rest.find('&')));
}

}  // namespace qm::FormRules
