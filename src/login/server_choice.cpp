/*
 * Shows the chosen game server's name on a button and opens the list to pick another. The two
 * buttons share the label and the list but differ in what a choice does: on the login screen it is
 * written to the preferences, while in the settings the account is first moved by a request. Only
 * a readable, successful answer to that request drops the old server's data and loads a new scene.
 */
#include "login/server_choice.h"

#include "core/constants_data.h"
#include "core/ui_controller.h"
#include "data/data_controller.h"
#include "data/game_client_database.h"
#include "data/level_data_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"
#include "login/account.h"
#include "menu/shell/mng_menu.h"

namespace qm {

QM_COMPONENT(ServerSelectorController);
QM_COMPONENT(ServerSwitcherController);

void ServerChoice::Describe(Schema<ServerChoice>& schema) {
  schema.Field("serverNameTxt", &ServerChoice::serverNameTxt).Field("serverListPanel", &ServerChoice::serverListPanel);
}

void ServerChoice::EnableServer(int serverId) {
  const ServerConfig& server = APIController::GetServerConfigWithId(serverId);
  // The lookup returns a reference even for an unknown id, so the ids are compared. If 9 is asked
  // for and the server with id 1 comes back, the label keeps its text.
  if (server.id == serverId) ShowServerName(*serverNameTxt, server);
}

void ServerChoice::OpenList(const NodeRef& parent, const OnSelectServer& onSelect) {
  serverListPanel.Instantiate<ServerListController>(parent)->InitServerList(Account::ChosenServerId(),
                                                                            APIController::ServerData(), onSelect);
}

void ServerSelectorController::Describe(Schema<ServerSelectorController>& schema) {
  schema.Base<ServerChoice>().Handler("OnClickSelectServer", &ServerSelectorController::OnClickSelectServer);
}

// Runs at every enabling, so the label follows a choice stored while the button was hidden.
void ServerSelectorController::OnEnable() { EnableServer(Account::ChosenServerId()); }

void ServerSelectorController::OnClickSelectServer() {
  OpenList(GetNode().Parent(), [selector = Ref<ServerSelectorController>(this)](const ServerConfig& server) {
    selector->SaveSelectServer(server);
  });
}

void ServerSelectorController::SaveSelectServer(const ServerConfig& serverConfig) {
  Platform().preferences.SetInt(ConstantsData::SERVER_ID, serverConfig.id);
  // A maintenance state noted for the server chosen before must not be held against the new one.
  Api().ClearMaintenance();
  EnableServer(serverConfig.id);
}

void ServerSwitcherController::Describe(Schema<ServerSwitcherController>& schema) {
  schema.Base<ServerChoice>().Handler("OnClickChangeServer", &ServerSwitcherController::OnClickChangeServer);
}

void ServerSwitcherController::OnStart() { EnableServer(Account::ChosenServerId()); }

// ChangeServer is static, so the move does not depend on this button still being there.
void ServerSwitcherController::OnClickChangeServer() { OpenList(Menu().OverlayCanvas(), ChangeServer); }

// Takes the configuration by value: it is used again after the wait, when the list that supplied
// it may be gone.
Task<> ServerSwitcherController::ChangeServer(ServerConfig serverConfig) {
  const ChangeServerRequestData request{.accessToken = Api().GetToken(), .serverUrl = serverConfig.domain};
  const HttpResponse response = co_await PostDataToSso(ToJson(request));
  if (response.Succeeded()) {
    OnChangeServerSuccessfully(response.body, serverConfig);
  } else {
    OnChangeServerFail(response);
  }
}

// It bypasses the pipeline, so that a server which is down for maintenance can still be left.
Task<HttpResponse> ServerSwitcherController::PostDataToSso(std::string strRequest) {
  const LoadingVeil veil;
  const std::string url = APIController::GetSsoStandardUrl(Subdirectory::ChangeServer);
  // Awaited here rather than handed on as a task, so that the veil stays up until the answer has
  // come.
  co_return co_await Fetch(Api().MakeRequest(HttpMethod::Post, url, std::move(strRequest)));
}

void ServerSwitcherController::OnChangeServerSuccessfully(const std::string& response,
                                                          const ServerConfig& serverConfig) {
  const auto login = ReadData<LoginWithEmailResponseData>(response);
  // Leaves before anything is cleared, so after an unreadable answer the session on the old server
  // goes on.
  if (!login) return;
  // Cleared before Enter, so that this cannot wipe anything Enter stores for the new login.
  Database().ClearData();
  const std::string firstScene = Account::Enter(*login, serverConfig);
  // Without this the next scene could take the start data for loaded, though it belongs to the old
  // server.
  Loader().SetHasLoadStartData(false);
  Data().ClearCacheData();
  Database().ReInitTutorials();
  Levels().ClearCacheData();
  // Loaded only after the caches are emptied, so that the scene does not start from the old
  // server's data.
  Loader().LoadScene(firstScene);
  Account::TrackServer();
}

void ServerSwitcherController::OnChangeServerFail(const HttpResponse& response) {
  Account::ShowRefusal(response, [] { Api().ClearMaintenance(); });
}

}  // namespace qm
