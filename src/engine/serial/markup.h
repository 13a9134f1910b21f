#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct SourceLine {
  std::string_view file;  ///< Stays valid for the whole run.
  int line = 0;
};

/// A mistake in an asset. Its text starts with the file and line.
class AssetError : public std::runtime_error {
 public:
  AssetError(const SourceLine& where, std::string_view problem);
};

struct Attribute {
  std::string name;
  std::string value;
  SourceLine where;
  /// Which copy of which file wrote it, once templates are expanded: the names it refers to are that copy's.
  int scope = 0;
};

/// An XML element that remembers where it was written.
struct Element {
  std::string name;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  std::string text;
  SourceLine where;

  const Attribute* Find(std::string_view attribute) const;
  /// The attribute's value; empty when there is none.
  std::string_view Value(std::string_view attribute) const;
  /// Adds the attribute, or replaces the one of its name.
  void Set(Attribute attribute);
};

/// The root element. Both throw AssetError.
Element LoadMarkup(const std::filesystem::path& file);
Element ParseMarkup(std::string_view text, std::string_view fileName);

}  // namespace qm
