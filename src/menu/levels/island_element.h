#pragma once

#include "engine/scene/component.h"
#include "ui/carousel_context.h"

namespace qm {

class Animator;
class Image;
class Text;

/// One chapter's island in the carousel. An island beyond the last chapter is locked and takes no taps.
class IslandElement : public Component {
 public:
  static void Describe(Schema<IslandElement>& schema);

  void SetupContext(std::shared_ptr<const Context> value) { context = std::move(value); }
  /// Holds the pose for that place across the carousel, from 0 to 1 with the centre at 0.5.
  void UpdatePosition(float position);

  void LockChapter() const;
  /// Opens the chapter if the island is centred and unlocked.
  void OnClick() const;
  void ShowHighlight() const { highlightGo->SetActive(true); }
  void HideHighLight() const { highlightGo->SetActive(false); }

  /// Its place in the carousel; -1 before the first layout.
  int index = -1;

 private:
  void OnEnable() override { UpdatePosition(currentPosition); }
  void OnStart() override;
  void OnTap();
  bool IsPlayable() const;
  bool IsUnlock() const;

  Ref<Animator> animator;
  int chapterID = 0;
  Ref<Node> highlightGo, lockGo;
  Ref<Text> levelTxt, nameTxt, chapterTitle;
  Ref<Image> elementImg;

  std::shared_ptr<const Context> context;
  float currentPosition = 0;
};

}  // namespace qm
