#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/text.h"

namespace qm {

/// A news channel. The server knows it by the member's name; the arena's goes by the chosen mode.
enum class SpeakerType { menu, pve, pvp, farm };

/// A strip that scrolls the server's news from right to left. A fetch that fails shows the player nothing, and leaves
/// the news as it was.
class AnnouncementSpeakerController : public Component {
 public:
  static void Describe(Schema<AnnouncementSpeakerController>& schema);

  void ShowSpeaker() { announcePanel->SetActive(true); }
  void HideSpeaker() { announcePanel->SetActive(false); }

 private:
  void OnEnable() override { Refresh(); }
  Task<> Refresh();
  Task<> GetAnnounce();
  Task<> InitSpeaker();
  void RunText();
  void UpdatePosition(float x) { announceTxt->GetNode().SetLocalPosition(Vec3(x, 0, 0)); }

  SpeakerType speakerTypeEnum = SpeakerType::menu;
  /// The width of the window that the text moves through.
  int maskWidth = 0;
  Ref<Node> announcePanel;
  Ref<Text> announceTxt;

  std::vector<std::string> announcesData;
  /// The channel last asked for.
  std::string currentPvpMode;
  Tween scroll;
};

/// One line of news.
class AnnounceTextController : public Component {
 public:
  static void Describe(Schema<AnnounceTextController>& schema);

  void InitData(std::string text) { announceTxt->SetText(std::move(text)); }

 private:
  Ref<Text> announceTxt;
};

}  // namespace qm
