/*
 * Fills a profile header: name and id at once, the picture after its download. A missing web
 * address, a failed request and unreadable picture data each end in a logged warning, with the
 * texts already in place.
 */
#include "menu/settings/profile.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/text/rich_text.h"
#include "engine/ui/downloaded_image.h"
#include "engine/ui/text.h"
#include "network/fetch.h"

namespace qm {

QM_COMPONENT(Profile);

void Profile::Describe(Schema<Profile>& schema) {
  schema.Field("username", &Profile::username).Field("idText", &Profile::idText).Field("avata", &Profile::avata);
}

Task<> Profile::Init(std::string name, std::string id, std::string urlAvata) {
  // Escaped so that markup characters in a name show as plain characters.
  username->SetText(EscapeMarkup(name));
  idText->SetText("ID: " + EscapeMarkup(id));
  if (!IsWebAddress(urlAvata)) {
    Log::Warning("A profile picture has no web address");
    co_return;
  }
  const HttpResponse response = co_await Fetch({.url = std::move(urlAvata)});
  if (!response.Succeeded()) {
    Log::Warning("A profile picture was not loaded: {}", response.error);
  } else if (!avata->Show(response.body)) {
    Log::Warning("A profile picture is unreadable");
  }
}

}  // namespace qm
