/*
 * Finds nodes by name in the storage screen, and reads texts and cell counts through them for the
 * tests.
 */
#include "tests/progression/storage/storage_fixture.h"

#include "engine/ui/text.h"
#include "ui/optimized_scroll_rect.h"

namespace qm {

namespace {

// Goes depth first: a child is compared before its own children, and those before its next
// sibling. The starting node itself is not compared.
Node* Search(const Node& node, std::string_view name) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (child.Name() == name) return &child;
    if (Node* found = Search(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Node& Below(const Node& node, std::string_view name) {
  Node* found = Search(node, name);
  // Throwing lets a misspelt name fail with that name in the message, where a null would crash.
  if (!found) throw std::runtime_error(fmt::format("Nothing is called {}", name));
  return *found;
}

std::string StorageTest::TextOf(std::string_view page, std::string_view node) {
  // Searching inside "sheet" keeps a node of the same name elsewhere on the page from being taken.
  return Below(Below(Page(page), "sheet"), node).Get<Text>()->GetText();
}

int StorageTest::Cells(std::string_view page) {
  const auto list = Page(page).GetInChildren<OptimizedScrollRect>();
  return list->ItemTypeEnd() - list->ItemTypeStart();
}

}  // namespace qm
