#include "engine/scene/blueprint_library.h"

#include <fmt/format.h>

#include <future>
#include <map>
#include <optional>

#include "engine/base/background.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace qm {
namespace fs = std::filesystem;
namespace {

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// The files of one kind. They are read one after another beside the game's thread from the moment the shelf is
/// opened, so that a scene's load or a template's first use finds its file in memory; each is expanded when it is
/// first asked for.
class Shelf {
 public:
  Shelf(const std::vector<fs::path>& folders, std::string_view kind) : kind(kind) {
    for (const fs::path& folder : folders) {
      std::error_code missing;
      for (const auto& entry : fs::recursive_directory_iterator(folder / kind, missing)) {
        if (entry.path().extension() != ".xml") continue;
        entries.emplace(entry.path().lexically_relative(folder / kind).replace_extension(),
                        Entry{entry.path().string()});
      }
    }
    ReadAllInBackground();
  }

  bool Has(std::string_view id) const { return entries.contains(id); }

  std::vector<std::string> Ids(std::string_view folder) const {
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    std::vector<std::string> ids;
    for (const auto& [id, entry] : entries) {
      if (id.starts_with(prefix)) ids.push_back(id);
    }
    return ids;
  }

  /// Throws the file's own AssetError each time it is asked for.
  const Element& File(std::string_view id) { return At(id).file.get(); }

  const Blueprint& Expanded(std::string_view id) {
    Entry& entry = At(id);
    if (!entry.blueprint) {
      entry.blueprint = std::make_unique<Blueprint>(ExpandBlueprint(File(id)));
      if (!File(id).Find("name")) entry.blueprint->node.Set({"name", fs::path(entry.path).stem(), File(id).where});
    }
    return *entry.blueprint;
  }

 private:
  // A shelf holds hundreds of files and expands few: an entry keeps its path as text, without a list of its parts,
  // and its expansion apart.
  struct Entry {
    std::string path;
    std::shared_future<Element> file;
    std::unique_ptr<Blueprint> blueprint;
  };

  // One job for the whole shelf, in the order of the ids, so that the other jobs (a picture's pixels) never queue
  // behind hundreds of files.
  void ReadAllInBackground() {
    auto reads = std::make_shared<std::vector<std::pair<fs::path, std::promise<Element>>>>();
    reads->reserve(entries.size());
    for (Entry& entry : entries | std::views::values) {
      entry.file = reads->emplace_back(entry.path, std::promise<Element>()).second.get_future().share();
    }
    InBackground([reads] {
      for (auto& [path, read] : *reads) {
        try {
          read.set_value(LoadMarkup(path));
        } catch (...) {
          read.set_exception(std::current_exception());
        }
      }
    });
  }

  Entry& At(std::string_view id) {
    const auto found = entries.find(id);
    if (found == entries.end()) throw AssetError({kind}, fmt::format("there is no file {}.xml", id));
    return found->second;
  }

  std::string_view kind;
  ByName<Entry> entries;
};

struct Library {
  explicit Library(const std::vector<fs::path>& folders) : scenes(folders, "scenes"), templates(folders, "templates") {
    Shelf sheets(folders, "styles");
    for (const std::string& sheet : sheets.Ids("")) {
      for (const Element& style : sheets.File(sheet).children) AddStyle(style);
    }
  }

  /// A style may build on those written before it.
  void AddStyle(const Element& style) {
    Element merged;
    for (const std::string_view base : Words(style.Value("style"))) {
      for (const Attribute& attribute : Style(base, style.where)) merged.Set(attribute);
    }
    for (const Attribute& attribute : style.attributes) {
      if (attribute.name != "name" && attribute.name != "style") merged.Set(attribute);
    }
    if (!styles.emplace(style.Value("name"), std::move(merged.attributes)).second) {
      throw AssetError(style.where, fmt::format("there is a style {} already", style.Value("name")));
    }
  }

  const std::vector<Attribute>& Style(std::string_view name, const SourceLine& usedAt) const {
    const auto found = styles.find(name);
    if (found == styles.end()) throw AssetError(usedAt, fmt::format("there is no style {}", name));
    return found->second;
  }

  Shelf scenes, templates;
  ByName<std::vector<Attribute>> styles;
};

std::vector<fs::path>& Folders() {
  static std::vector<fs::path> folders{AssetFolder()};
  return folders;
}

std::optional<Library> library;

Library& Open() { return library ? *library : library.emplace(Folders()); }

}  // namespace

void BlueprintLibrary::AddFolder(fs::path folder) {
  if (std::ranges::count(Folders(), folder) > 0) return;
  Folders().push_back(std::move(folder));
  library.reset();
}

const Blueprint& BlueprintLibrary::Scene(std::string_view name) { return Open().scenes.Expanded(name); }
const Blueprint& BlueprintLibrary::Template(std::string_view id) { return Open().templates.Expanded(id); }

bool BlueprintLibrary::HasTemplate(std::string_view id) { return Open().templates.Has(id); }
std::vector<std::string> BlueprintLibrary::SceneNames() { return Open().scenes.Ids(""); }
std::vector<std::string> BlueprintLibrary::TemplateIds(std::string_view folder) { return Open().templates.Ids(folder); }

const Element& BlueprintLibrary::TemplateFile(std::string_view id) { return Open().templates.File(id); }

const std::vector<Attribute>& BlueprintLibrary::Style(std::string_view name, const SourceLine& usedAt) {
  return Open().Style(name, usedAt);
}

}  // namespace qm
