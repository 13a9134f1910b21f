#pragma once

#include "login/server_list_controller.h"

namespace qm {

struct HttpResponse;

/// A button that names the chosen game server and opens the list of them all.
class ServerChoice : public Component {
 public:
  static void Describe(Schema<ServerChoice>& schema);

 protected:
  /// Leaves the label as it is for an id that is not in the list.
  void EnableServer(int serverId);
  void OpenList(const NodeRef& parent, const OnSelectServer& onSelect);

 private:
  Ref<Text> serverNameTxt;
  Template serverListPanel;
};

/// On the login screen: only stores the choice, for the next login.
class ServerSelectorController : public ServerChoice {
 public:
  static void Describe(Schema<ServerSelectorController>& schema);

 private:
  void OnEnable() override;
  void OnClickSelectServer();
  void SaveSelectServer(const ServerConfig& serverConfig);
};

/// In the settings: moves the account to the chosen server, drops what is cached of the old one and starts again
/// there. After a failure nothing has changed.
class ServerSwitcherController : public ServerChoice {
 public:
  static void Describe(Schema<ServerSwitcherController>& schema);

 private:
  void OnStart() override;
  void OnClickChangeServer();

  static Task<> ChangeServer(ServerConfig serverConfig);
  static Task<HttpResponse> PostDataToSso(std::string strRequest);
  static void OnChangeServerSuccessfully(const std::string& response, const ServerConfig& serverConfig);
  static void OnChangeServerFail(const HttpResponse& response);
};

}  // namespace qm
