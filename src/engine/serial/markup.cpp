#include "engine/serial/markup.h"

#include <fmt/format.h>

#include <mutex>
#include <pugixml.hpp>
#include <set>

#include "engine/base/files.h"

namespace qm {
namespace {

std::string_view KeepForever(std::string_view name) {
  static std::set<std::string, std::less<>> names;
  static std::mutex mutex;  // The baker reads on many threads.
  const std::scoped_lock lock(mutex);
  return *names.emplace(name).first;
}

class LineIndex {
 public:
  LineIndex(std::string_view text, std::string_view fileName) : file(KeepForever(fileName)) {
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) breaks.push_back(at);
  }

  SourceLine At(ptrdiff_t offset) const {
    return {file, static_cast<int>(std::ranges::lower_bound(breaks, offset) - breaks.begin()) + 1};
  }

 private:
  std::string_view file;
  std::vector<ptrdiff_t> breaks;
};

// The files stay in memory for the whole run, so each list is given just the room that it needs.
Element Convert(const pugi::xml_node& node, const LineIndex& lines) {
  Element element{.name = node.name(), .text = node.text().get(), .where = lines.At(node.offset_debug())};
  const auto isElement = [](const pugi::xml_node& child) { return child.type() == pugi::node_element; };
  element.attributes.reserve(std::ranges::distance(node.attributes()));
  element.children.reserve(std::ranges::count_if(node.children(), isElement));
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (element.Find(attribute.name())) throw AssetError(element.where, fmt::format("{} twice", attribute.name()));
    element.attributes.push_back({attribute.name(), attribute.value(), element.where});
  }
  for (const pugi::xml_node& child : node.children()) {
    if (isElement(child)) element.children.push_back(Convert(child, lines));
  }
  return element;
}

}  // namespace

AssetError::AssetError(const SourceLine& where, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, problem)) {}

const Attribute* Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string_view Element::Value(std::string_view attribute) const {
  const Attribute* found = Find(attribute);
  return found ? std::string_view(found->value) : std::string_view();
}

void Element::Set(Attribute attribute) {
  const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
  (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

Element LoadMarkup(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  if (!text) throw AssetError({file.native()}, "cannot be read");
  return ParseMarkup(*text, file.native());
}

Element ParseMarkup(std::string_view text, std::string_view fileName) {
  const LineIndex lines(text, fileName);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) throw AssetError(lines.At(result.offset), result.description());
  return Convert(document.document_element(), lines);
}

}  // namespace qm
