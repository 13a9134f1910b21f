/*
 * Checks two text rules of the login form against tables of cases: which e-mail addresses pass and
 * which referral code is cut out of a link.
 */
#include "login/form_rules.h"

#include <gtest/gtest.h>

#include "network/server_path.h"

namespace qm {
namespace {

TEST(FormRules, AnAddressEndsInGroupsOfTwoOrThreeLetters) {
  for (const char* address : {"a@b.co", "first.last-x_1@my-host.co.uk", "señora@почта.рф"}) {
    EXPECT_TRUE(FormRules::IsValid(address)) << address;
  }
  for (const char* address : {"", "a@b", "a@b.c", "a@b.info", "a@mail.example.com", "a b@c.de", "a+b@c.de", "@c.de",
                              "a@.de", "a@b.de.", "a@b@c.de", "a@b.d-e", "a/../b@c.de", "a€@b.de"}) {
    EXPECT_FALSE(FormRules::IsValid(address)) << address;
  }
}

TEST(FormRules, TheReferralCodeRunsFromItsKeyToTheNextParameter) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://q.example/?qmref=AB12", "AB12"},
      {"https://q.example/?a=1&qmref=AB12&qmref=other", "AB12"},
      {"https://q.example/?link=x%3Fqmref%3dAB12%26b", "AB12"},
      {"https://q.example/?qmref=1%zz%4", "1%zz%4"},
      {"https://q.example/?qmref=&a=1", ""},
      {"https://q.example/?a=1&b=2", ""},
  };
  // Decoding comes first, so "x%3Fqmref%3dAB12%26b" turns into "x?qmref=AB12&b" and the code ends
  // at the ampersand.
  for (const auto& [link, code] : cases) EXPECT_EQ(FormRules::GetRefCode(PercentDecode(link)), code) << link;
}

}  // namespace
}  // namespace qm
