/*
 * Shows a timed event as a picture with a countdown. The derived icons only choose the picture;
 * Bind then fills the texts, decides from the server's time whether the icon is visible, and
 * starts CountDown, which hides the icon when the time runs out.
 */
#include "cards/event_icons.h"

#include <algorithm>

#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "data/records/pictures.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace qm {

using namespace std::chrono_literals;

QM_COMPONENT(SpecialMonsterEventIconController);
QM_COMPONENT(BossDropEventIconController);

void EventIcon::Describe(Schema<EventIcon>& schema) {
  schema.Field("eventTimeTxt", &EventIcon::eventTimeTxt).Field("descriptionTxt", &EventIcon::descriptionTxt);
  schema.Field("typeEventImg", &EventIcon::typeEventImg).Field("descriptionPanel", &EventIcon::descriptionPanel);
  schema.Handler("OnClickIcon", &EventIcon::OnClickIcon);
}

void EventIcon::Bind(const TimedEventData& event, Picture picture) {
  typeEventImg->SetPicture(picture);
  descriptionTxt->SetText(event.description);
  // Without this, a second Bind would leave the earlier countdown running, and both would write to
  // the same text.
  StopAllRoutines();
  const DateTime now = ServerNow();
  // A start that cannot be read would otherwise lie in the past.
  SetActive(event.StartTime() != kEarliestDateTime && event.StartTime() < now && now < event.EndTime());
  StartRoutine(CountDown(event.EndTime() - now));
}

Routine EventIcon::CountDown(TimeSpan left) {
  while (left > 0s) {
    // The second is taken off before the text is written, so a span of 10 seconds starts at 9,
    // ends at 0 and hides the icon one second later.
    left -= 1s;
    // Only the part below a day is shown: just under 25 hours left gives just under one hour.
    const auto shown = std::chrono::duration_cast<std::chrono::seconds>(left % 24h);
    eventTimeTxt->SetText(ToolHelper::FormatHoursMinutesSeconds(static_cast<float>(shown.count())));
    co_await RealSeconds(1);
  }
  SetActive(false);
}

void EventIcon::Update() {
  // It does not ask where the press landed, so one on the description itself closes it too.
  if (Input::PointerPressed()) descriptionPanel->SetActive(false);
}

void SpecialMonsterEventIconController::InitData(const SpecialMonsterEventData& event) {
  Bind(event, RewardIcon(event.type));
}

void BossDropEventIconController::Describe(Schema<BossDropEventIconController>& schema) {
  schema.Base<EventIcon>().Field("typeEventSprites", &BossDropEventIconController::typeEventSprites);
}

void BossDropEventIconController::InitData(const BossDropEventData& event) {
  // Chapters count from 1. With 5 pictures, chapter 7 is clamped to 5 and takes index 4, and
  // chapter 0 takes index 0. The list needs at least one picture, or the clamp's bounds would
  // cross.
  Bind(event, typeEventSprites.at(std::clamp(event.chapter, 1, static_cast<int>(typeEventSprites.size())) - 1));
}

}  // namespace qm
