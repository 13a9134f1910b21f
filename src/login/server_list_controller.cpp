/*
 * Builds the popup that lists the game servers, one row for each configuration, and reports the
 * one picked. The popup wraps the caller's callback in its own, which closes the list first, and
 * hands that to the rows. Names are shown by one shared function, which prefers a translated text.
 */
#include "login/server_list_controller.h"

#include "core/constants_data.h"
#include "engine/scene/component_registry.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

// The channels run from 0 to 1: 106 / 255 is about 0.42 in each of the three, a mid grey at full
// opacity.
constexpr Color kCurrentServerColor{106 / 255.f, 106 / 255.f, 106 / 255.f, 1};

}  // namespace

void ShowServerName(Text& label, const ServerConfig& server) {
  // The name comes from the settings, which may list servers that the texts have never heard of.
  if (!HasText(ConstantsData::STR_TABLE_LOGIN, server.name)) return label.SetText(EscapeMarkup(server.name));
  // A server named "asia" gets the key made of the table's name, a slash and "asia". Setting the
  // key rather than a finished text leaves the translation to the label.
  label.SetKey(fmt::format("{}/{}", ConstantsData::STR_TABLE_LOGIN, server.name));
}

QM_COMPONENT(ServerSelectItemController);
QM_COMPONENT(ServerListController);

void ServerSelectItemController::Describe(Schema<ServerSelectItemController>& schema) {
  schema.Field("nameTxt", &ServerSelectItemController::nameTxt);
}

void ServerSelectItemController::InitData(bool isCurrentServer, const ServerConfig& serverConfig,
                                          OnSelectServer onSelectServerCallback) {
  ShowServerName(*nameTxt, serverConfig);
  const Ref<Button> button = Get<Button>();
  if (isCurrentServer) {
    button->SetInteractable(false);
    nameTxt->SetColor(kCurrentServerColor);
  } else {
    // Only the other rows get a handler. It holds its own copy of the configuration, so the row
    // does not depend on the list it was built from.
    button->onClick.Connect(this, [serverConfig, choose = std::move(onSelectServerCallback)] { choose(serverConfig); });
  }
}

void ServerListController::Describe(Schema<ServerListController>& schema) {
  schema.Base<Popup>()
      .Field("serverItemPrefab", &ServerListController::serverItemPrefab)
      .Field("yourServerTxt", &ServerListController::yourServerTxt)
      .Field("scrollView", &ServerListController::scrollView);
}

void ServerListController::InitServerList(int currentId, const std::vector<ServerConfig>& serverConfigs,
                                          const OnSelectServer& onSelectServerCallback) {
  // The callback is copied, because a tap comes long after this method and its reference parameter
  // are gone.
  const auto choose = [this, onSelectServerCallback](const ServerConfig& server) {
    // The first tap wins: one on another row while the list closes is ignored, so a single server
    // is reported.
    if (IsClosing()) return;
    OnClickClose();
    onSelectServerCallback(server);
  };
  // Rows are added and none removed, so this is meant to run once for each list. If no id equals
  // currentId, yourServerTxt keeps its text and every row can be tapped.
  for (const ServerConfig& server : serverConfigs) {
    const bool isCurrent = server.id == currentId;
    if (isCurrent) ShowServerName(*yourServerTxt, server);
    serverItemPrefab.Instantiate<ServerSelectItemController>(scrollView->Content())
        ->InitData(isCurrent, server, choose);
  }
}

}  // namespace qm
