#include "engine/serial/markup_codec.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace qm {
namespace {

std::vector<float> ReadNumbers(const FieldSource& source, std::initializer_list<size_t> counts, const char* expected) {
  std::vector<float> numbers;
  for (const std::string_view word : Words(source.text)) {
    const auto number = ParseFloat(word);
    if (!number) source.Fail(expected);
    numbers.push_back(*number);
  }
  if (std::ranges::find(counts, numbers.size()) == counts.end()) source.Fail(expected);
  return numbers;
}

std::string Plain(std::string_view name) {
  std::string plain;
  for (const unsigned char letter : name) {
    if (letter != '-') plain += static_cast<char>(std::tolower(letter));
  }
  return plain;
}

}  // namespace

std::vector<std::string> FieldSource::Items() const {
  std::vector<std::string> items;
  const auto add = [&](std::string_view item) {
    if (item.ends_with("/*")) {
      std::ranges::move(linker->Expand(item, scope), std::back_inserter(items));
    } else if (!item.empty()) {
      items.emplace_back(item);
    }
  };
  if (text.find(';') == std::string_view::npos) {
    std::ranges::for_each(Words(text), add);
  } else {
    for (const std::string& item : Split(text, ';')) add(Trim(item));
  }
  return items;
}

void FieldSource::Fail(std::string_view expected) const {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

void ReadField(const FieldSource& source, bool& value) {
  if (source.text != "true" && source.text != "false") source.Fail("true or false");
  value = source.text == "true";
}

void ReadField(const FieldSource& source, int& value) {
  const auto number = ParseInt(source.text);
  if (!number) source.Fail("a whole number");
  value = *number;
}

void ReadField(const FieldSource& source, float& value) { value = ReadNumbers(source, {1}, "a number").front(); }

void ReadField(const FieldSource& source, std::string& value) { value = source.text; }

void ReadField(const FieldSource& source, Vec2& value) {
  const auto numbers = ReadNumbers(source, {1, 2}, "one or two numbers");
  value = {numbers.front(), numbers.back()};
}

void ReadField(const FieldSource& source, Vec3& value) {
  auto numbers = ReadNumbers(source, {2, 3}, "two or three numbers");
  numbers.resize(3);
  value = {numbers[0], numbers[1], numbers[2]};
}

void ReadField(const FieldSource& source, Color& value) {
  const auto color = ParseColor(source.text);
  if (!color) source.Fail("a colour");
  value = *color;
}

void ReadField(const FieldSource& source, Insets& value) {
  const auto numbers = ReadNumbers(source, {1, 2, 4}, "one, two or four numbers");
  const auto side = [&](size_t index) { return numbers[index % numbers.size()]; };
  value = {side(0), side(1), side(2), side(3)};
}

void ReadField(const FieldSource& source, Keyframes& value) { value = Keyframes(source.text); }

int detail::ReadMemberIndex(const FieldSource& source, std::span<const std::string_view> names) {
  const std::string wanted = Plain(source.text);
  std::string choices;
  for (int index = 0; index < std::ssize(names); ++index) {
    if (names[index].empty()) continue;
    if (Plain(names[index]) == wanted) return index;
    choices += fmt::format(" {}", names[index]);
  }
  source.Fail("one of" + choices);
}

}  // namespace qm
