/*
 * Fetches a channel's news and scrolls it as one looping line. Each time the strip is enabled it
 * decides whether its news is stale, fetches if so, then sets the text and, after a short delay,
 * starts the scroll. The steps must keep this order, since the scroll's length depends on the text
 * that was set.
 */
#include "alerts/announcement_speaker_controller.h"

#include "data/pvp_level_data_controller.h"
#include "engine/base/enum_names.h"
#include "engine/scene/component_registry.h"
#include "network/api_controller.h"

namespace qm {
namespace {

constexpr char kGapAfterNews[] = "           ";
constexpr int kLayoutDelayMs = 100;
constexpr float kSecondsPerNews = 5;

}  // namespace

QM_COMPONENT(AnnouncementSpeakerController);
QM_COMPONENT(AnnounceTextController);

void AnnouncementSpeakerController::Describe(Schema<AnnouncementSpeakerController>& schema) {
  schema.Field("speakerTypeEnum", &AnnouncementSpeakerController::speakerTypeEnum)
      .Field("maskWidth", &AnnouncementSpeakerController::maskWidth)
      .Field("announcePanel", &AnnouncementSpeakerController::announcePanel)
      .Field("announceTxt", &AnnouncementSpeakerController::announceTxt)
      .Handler("HideSpeaker", &AnnouncementSpeakerController::HideSpeaker);
}

Task<> AnnouncementSpeakerController::Refresh() {
  const bool followsArena = speakerTypeEnum == SpeakerType::pvp;
  const std::string_view channel = followsArena ? EnumName(PvpLevels().currentPvpModeEnum) : EnumName(speakerTypeEnum);
  // The arena's strip fetches when the mode has changed since the last request, the others only
  // while they have no news. This must be worked out before the next line overwrites the old
  // channel.
  const bool stale = followsArena ? channel != currentPvpMode : announcesData.empty();
  currentPvpMode = channel;
  if (stale) co_await GetAnnounce();
  // The strip may have been destroyed while the fetch was under way.
  if (!IsDestroyed()) co_await InitSpeaker();
}

Task<> AnnouncementSpeakerController::GetAnnounce() {
  // Past the pipeline, which would put up a notice for what is only decoration.
  const std::string url = Api().GetStandardUrl(Subdirectory::GetNotifications / currentPvpMode);
  const HttpResponse response = co_await Fetch(Api().MakeRequest(HttpMethod::Get, url));
  if (!response.Succeeded()) co_return;
  // Only a readable answer replaces the news; one that carries no data empties it.
  if (const auto answer = ReadAnswer<std::vector<std::string>>(response.body)) {
    announcesData = answer->data ? *answer->data : std::vector<std::string>();
  }
}

Task<> AnnouncementSpeakerController::InitSpeaker() {
  std::string line;
  for (const std::string& news : announcesData) line += news + kGapAfterNews;
  ShowSpeaker();
  announceTxt->SetText(line);
  // Gives the text time to be laid out before its width is measured.
  co_await Delay(kLayoutDelayMs);
  RunText();
}

void AnnouncementSpeakerController::RunText() {
  // The strip may be enabled again while an earlier loop still runs, and two loops would both move
  // the text.
  scroll.Stop();
  if (announcesData.empty()) return;
  const int halfMask = maskWidth / 2;
  const auto edge = static_cast<float>(halfMask);
  const float seconds = static_cast<float>(announcesData.size()) * kSecondsPerNews;
  // Starts just right of the window and ends when the text has left it on the left. A mask of 600
  // and a text of 900 run from 300 to -1200, and 3 news items take 15 seconds.
  scroll = Tween::Value(this, edge, -(announceTxt->PreferredSize().x + edge), seconds,
                        [this](float x) { UpdatePosition(x); }, {.repeat = Repeat::Loop});
}

void AnnounceTextController::Describe(Schema<AnnounceTextController>& schema) {
  schema.Field("announceTxt", &AnnounceTextController::announceTxt);
}

}  // namespace qm
