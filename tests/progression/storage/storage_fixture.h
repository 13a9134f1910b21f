#pragma once

#include "tests/menu/shell_test.h"

namespace qm {

/// The menu's storage screen.
/// The first node of that name below the node, in the order of the tree.
Node& Below(const Node& node, std::string_view name);

inline Node& StorageScreenNode() { return *Menu().GetNode().FindChild("storageUI"); }

/// The storage screen of a prepared player, opened as the left bar opens it.
class StorageTest : public ShellTest {
 protected:
  void Open(std::string_view profile, int tab) {
    LogIn(profile);
    OpenMenu();
    Menu().OnClickStorage(tab);
    Play("wait 0.8");
  }

  static Node& Screen() { return StorageScreenNode(); }
  static Node& Page(std::string_view name) { return Below(Screen(), name); }
  static bool Shown(std::string_view page, std::string_view node) { return Below(Page(page), node).IsActive(); }
  /// A text of the panel that tells of the selected record.
  static std::string TextOf(std::string_view page, std::string_view node);
  /// The posts made so far to exactly that path.
  std::vector<HttpRequest> Posted(std::string_view path) {
    std::vector<HttpRequest> posts = Sent(path);
    std::erase_if(posts, [&](const HttpRequest& request) {
      return request.method != HttpMethod::Post || request.url.find(fmt::format("{}?", path)) == std::string::npos;
    });
    return posts;
  }
  /// The cells that the page's list shows.
  static int Cells(std::string_view page);
};

}  // namespace qm
