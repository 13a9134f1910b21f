#pragma once

#include "core/settings.h"
#include "engine/scene/template.h"
#include "ui/popup.h"

namespace qm {

class ScrollView;
class Text;

using OnSelectServer = std::function<void(const ServerConfig&)>;

/// Shows the server's name, in the player's language.
void ShowServerName(Text& label, const ServerConfig& server);

/// One row of the server list. That of the current server is grey and takes no tap.
class ServerSelectItemController : public Component {
 public:
  static void Describe(Schema<ServerSelectItemController>& schema);

  void InitData(bool isCurrentServer, const ServerConfig& serverConfig, OnSelectServer onSelectServerCallback);

 private:
  Ref<Text> nameTxt;
};

/// Lets the player pick one of the game servers, and closes when they have.
class ServerListController : public Popup {
 public:
  static void Describe(Schema<ServerListController>& schema);

  void InitServerList(int currentId, const std::vector<ServerConfig>& serverConfigs,
                      const OnSelectServer& onSelectServerCallback);

 private:
  Template serverItemPrefab;
  Ref<Text> yourServerTxt;
  Ref<ScrollView> scrollView;
};

}  // namespace qm
