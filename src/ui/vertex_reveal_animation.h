#pragma once

#include "engine/scene/component.h"

namespace qm {

/// Reveals the text on its node in a soft sweep from the first character to the last, in real time. Deactivating the
/// node ends a sweep without a word.
class VertexRevealAnimation : public Component {
 public:
  static void Describe(Schema<VertexRevealAnimation>& schema);

  /// Hides the text and reveals it anew, in place of a running sweep.
  void StartAnimateVertexFadeInColors();
  /// Shows the whole text at once, which counts as completing.
  void StopAnimateVertexFadeInColors();
  /// The reverse sweep, which reports nothing.
  Routine AnimateVertexFadeOutColors();

  bool HasComplete() const { return hasComplete; }
  Signal<> OnCompleteAnimationFadeIn;

 private:
  Routine AnimateVertexFadeInColors();
  /// Brings every character from one opacity to another, out of 255. One more character joins at each step.
  Routine Sweep(int from, int to, Color tint);
  RoutineWait NextStep() const;

  /// Each unit takes a hundredth of a second off a step.
  float fadeSpeed = 1;
  /// About how many steps one character takes.
  float rolloverCharacterSpread = 10;
  /// These multiply a character's colour at each of its steps.
  Color colorTintFadeIn = kWhite, colorTint = kWhite;
  bool hasComplete = false;
};

}  // namespace qm
