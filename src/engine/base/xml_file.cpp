/*
 * Loads an XML document and reads its attributes with checks. Problems are thrown as runtime
 * errors that begin with the path, and with the line too once the text has been read. The text is
 * kept beside the parsed document because line numbers are counted from it.
 */
#include "engine/base/xml_file.h"

#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace qm {

XmlFile::XmlFile(std::filesystem::path file) : path(std::move(file)) {
  std::optional<std::string> contents = ReadFile(path);
  if (!contents) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  text = std::move(*contents);
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw std::runtime_error(fmt::format("{}: {}", Where(result.offset), result.description()));
  }
}

std::string XmlFile::Where(std::ptrdiff_t offset) const {
  return fmt::format("{}:{}", path.string(), 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

void XmlFile::Fail(pugi::xml_node node, std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", Where(node), problem));
}

void XmlFile::Allow(pugi::xml_node node, std::initializer_list<std::string_view> attributes) const {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // A misspelt attribute thus fails loudly instead of being ignored.
    if (std::ranges::find(attributes, attribute.name()) == attributes.end()) {
      Fail(node, fmt::format("<{}> has no attribute \"{}\"", node.name(), attribute.name()));
    }
  }
}

std::string XmlFile::Required(pugi::xml_node node, const char* attribute) const {
  // A missing attribute reads as an empty string, so missing and empty fail alike.
  std::string value = node.attribute(attribute).value();
  if (value.empty()) Fail(node, fmt::format("<{}> needs \"{}\"", node.name(), attribute));
  return value;
}

std::optional<Vec4> XmlFile::Numbers(pugi::xml_node node, const char* attribute, int count) const {
  // Absent is no error, so the caller can choose a default; present but malformed throws.
  if (!node.attribute(attribute)) return std::nullopt;
  const auto words = Words(node.attribute(attribute).value());
  Vec4 numbers(0);
  for (int i = 0; i < count; ++i) {
    // The number of words is checked before one is indexed, so a wrong number fails on the first
    // turn. With a count of 2, "3 4" gives (3, 4, 0, 0) and "3" throws. The count can be at most
    // 4, the size of the vector.
    const std::optional<float> number = std::ssize(words) == count ? ParseFloat(words[i]) : std::nullopt;
    if (!number) Fail(node, fmt::format("\"{}\" takes {} number{}", attribute, count, count == 1 ? "" : "s"));
    numbers[i] = *number;
  }
  return numbers;
}

std::optional<Vec2> XmlFile::Point(pugi::xml_node node, const char* attribute) const {
  const std::optional<Vec4> numbers = Numbers(node, attribute, 2);
  return numbers ? std::optional(Vec2(*numbers)) : std::nullopt;
}

std::optional<float> XmlFile::Number(pugi::xml_node node, const char* attribute) const {
  const std::optional<Vec4> numbers = Numbers(node, attribute, 1);
  return numbers ? std::optional(numbers->x) : std::nullopt;
}

}  // namespace qm
