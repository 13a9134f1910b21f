/*
 * Looks pictures up by id in the baked atlas's index and answers from the entry found; without an
 * entry the answers are empty or zero.
 */
#include "engine/draw/picture.h"

#include "engine/base/log.h"
#include "engine/draw/atlas.h"
#include "engine/serial/markup_codec.h"

namespace qm {

Picture::Picture(std::string_view id) : Picture(Find(id)) {
  if (!entry) Log::Error("There is no picture \"{}\"", id);
}

Picture Picture::Find(std::string_view id) {
  const auto& pictures = Atlas::Baked().Index().pictures;
  const auto found = pictures.find(id);
  // Points at the index's own entry, so a picture is good only while that entry stays where it is.
  return {found == pictures.end() ? nullptr : &*found, Variant::Plain};
}

std::string_view Picture::Id() const { return entry ? entry->first : std::string_view(); }

std::string_view Picture::Name() const {
  const std::string_view id = Id();
  // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole id is the name.
  return id.substr(id.rfind('/') + 1);
}

Vec2 Picture::Size() const { return entry ? entry->second.size : Vec2(0); }
Vec2 Picture::Pivot() const { return entry ? entry->second.pivot : Vec2(0); }
Insets Picture::Slice() const { return entry ? entry->second.slice : Insets(); }

TextureRegion Picture::Region() const {
  return entry ? Atlas::Baked().Region(entry->second, variant) : TextureRegion();
}

void ReadField(const FieldSource& source, Picture& value) {
  value = Picture::Find(source.text);
  if (!value && !source.text.empty()) source.Fail("a picture");
}

}  // namespace qm
