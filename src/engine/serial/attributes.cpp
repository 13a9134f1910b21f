#include "engine/serial/attributes.h"

#include "engine/base/text.h"

namespace qm {
namespace {

template <int Count>
std::optional<glm::vec<Count, float>> Numbers(const Element& element, std::string_view name) {
  if (!element.Find(name)) return std::nullopt;
  const auto words = Words(element.Value(name));
  glm::vec<Count, float> numbers;
  for (int i = 0; i < Count; ++i) {
    const std::optional<float> number = words.size() == Count ? ParseFloat(words[i]) : std::nullopt;
    if (!number) throw AssetError(element.where, fmt::format("\"{}\" takes {} numbers", name, Count));
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

void AllowAttributes(const Element& element, std::initializer_list<std::string_view> names) {
  for (const Attribute& attribute : element.attributes) {
    if (std::ranges::find(names, attribute.name) == names.end()) {
      throw AssetError(element.where, fmt::format("<{}> has no attribute \"{}\"", element.name, attribute.name));
    }
  }
}

std::string RequiredAttribute(const Element& element, std::string_view name) {
  if (element.Value(name).empty())
    throw AssetError(element.where, fmt::format("<{}> needs \"{}\"", element.name, name));
  return std::string(element.Value(name));
}

std::optional<float> NumberAttribute(const Element& element, std::string_view name) {
  const std::optional<float> number = ParseFloat(element.Value(name));
  if (!number && element.Find(name)) throw AssetError(element.where, fmt::format("\"{}\" takes a number", name));
  return number;
}

std::optional<Vec2> PointAttribute(const Element& element, std::string_view name) { return Numbers<2>(element, name); }
std::optional<Vec4> BoxAttribute(const Element& element, std::string_view name) { return Numbers<4>(element, name); }

}  // namespace qm
