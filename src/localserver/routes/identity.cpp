// The player's name and avatar.

#include <string>

#include "engine/base/text.h"
#include "localserver/game/growth.h"
#include "localserver/routes/routes.h"

namespace qm::localserver {
namespace {

constexpr int kShortestName = 3;
constexpr int kLongestName = 16;

Json ChangeName(PlayerCall& call) {
  // Lowered before the checks, so they and the stored name all use the same form.
  const std::string name = ToLower(call.Field<std::string>("name"));
  // Counts characters and not bytes by skipping UTF-8 continuation bytes, so "zoé" has four bytes
  // but three letters and is long enough.
  const auto letters = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
  if (letters < kShortestName || letters > kLongestName) {
    throw Refusal("A name has from {} to {} characters.",
                  {std::to_string(kShortestName), std::to_string(kLongestName)});
  }
  Require(Trim(name) == name, "A name cannot begin or end with a space.");
  // Refuses control characters. The byte must be unsigned, or parts of accented letters could
  // compare as negative and be refused too.
  Require(std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; }), kMalformed);
  Require(name != call.player.name, "That is your name already.");

  // The first change is free; each later one costs gems.
  if (call.player.renames > 0) call.player.Charge("gem", call.tables.config.renamePrice);
  ++call.player.renames;
  return call.player.name = name;
}

Json ChangeAvatar(PlayerCall& call) {
  const auto avatar = call.Field<std::string>("avatarId");
  // The current avatar is accepted even if no plant wears it.
  Require(avatar == call.player.avatar || std::ranges::count(call.player.plants, avatar, SkinOf) > 0,
          "None of your plants has this look yet.");
  call.player.avatar = avatar;
  return true;
}

}  // namespace

void AddIdentityRoutes(Router& router) {
  router.Post("/api/users/changename", ChangeName);
  router.Post("/api/users/changeavatar", ChangeAvatar);
}

}  // namespace qm::localserver
