/*
 * Tests renaming the player and choosing an avatar, reading the user again after accepted changes.
 */
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

using Identity = ServerTest;

constexpr char kRename[] = "/api/users/changename";
constexpr char kAvatar[] = "/api/users/changeavatar";

TEST_F(Identity, TheFirstNameIsFreeAndLaterOnesCostGems) {
  Become("new");
  Post(kRename, {{"name", "Ñandú Moss"}});
  EXPECT_EQ(User()["name"], "ñandú moss");
  EXPECT_EQ(User()["gem"], 100);

  // The last name differs from the current one only in case, and names are stored in lower case,
  // so it counts as unchanged.
  for (const char* name : {"", "ab", "seventeen letters", " padded", "two\nlines", "ÑANDÚ moss"}) {
    ExpectRefused(kRename, Json{{"name", name}});
  }
  Post(kRename, {{"name", "second"}});
  Post(kRename, {{"name", "third"}});
  EXPECT_EQ(User()["gem"], 0);
  // One free change and two paid ones; refused names are not counted.
  EXPECT_EQ(User()["changeNameCount"], 3);
  ExpectRefused(kRename, Json{{"name", "fourth"}});
}

TEST_F(Identity, AnAvatarIsTheLookOfAnOwnedPlant) {
  Become("new");
  for (const char* locked : {"104_2", "112_1", "1001", ""}) ExpectRefused(kAvatar, Json{{"avatarId", locked}});
  EXPECT_EQ(Post(kAvatar, {{"avatarId", "104_1"}}), true);
  EXPECT_EQ(User()["avatar"], "104_1");
}

}  // namespace
}  // namespace qm::localserver
