#pragma once

#include "engine/base/date_time.h"
#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class Text;
struct BossDropEventData;
struct SpecialMonsterEventData;
struct TimedEventData;

/// A timed event's picture and countdown, with a description that opens on a tap and closes on the next press anywhere.
/// It hides itself unless the event runs.
class EventIcon : public Component {
 public:
  static void Describe(Schema<EventIcon>& schema);

  void OnClickIcon() { descriptionPanel->SetActive(true); }

 protected:
  void Bind(const TimedEventData& event, Picture picture);

 private:
  void Update() override;
  Routine CountDown(TimeSpan left);

  Ref<Text> eventTimeTxt, descriptionTxt;
  Ref<Image> typeEventImg;
  Ref<Node> descriptionPanel;
};

class SpecialMonsterEventIconController : public EventIcon {
 public:
  void InitData(const SpecialMonsterEventData& event);
};

class BossDropEventIconController : public EventIcon {
 public:
  static void Describe(Schema<BossDropEventIconController>& schema);

  void InitData(const BossDropEventData& event);

 private:
  /// By chapter; the last one serves all later chapters.
  std::vector<Picture> typeEventSprites;
};

}  // namespace qm
