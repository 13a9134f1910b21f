#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qm {

/// An asset written in XML. Whatever is wrong with it is thrown as a std::runtime_error that names file and line.
/// Only source files include this header: the parser is slow to compile.
class XmlFile {
 public:
  explicit XmlFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path; }
  pugi::xml_node Root() const { return document.document_element(); }

  /// "file:line".
  std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }
  [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;

  /// Fails on any other attribute.
  void Allow(pugi::xml_node node, std::initializer_list<std::string_view> attributes) const;
  std::string Required(pugi::xml_node node, const char* attribute) const;
  /// These give nothing for an absent attribute, and fail on one that is not so many numbers.
  std::optional<Vec4> Numbers(pugi::xml_node node, const char* attribute, int count) const;
  std::optional<Vec2> Point(pugi::xml_node node, const char* attribute) const;
  std::optional<float> Number(pugi::xml_node node, const char* attribute) const;

 private:
  std::string Where(std::ptrdiff_t offset) const;

  std::filesystem::path path;
  std::string text;
  pugi::xml_document document;
};

}  // namespace qm
