/*
 * Drains SDL's queue in one go and turns every event it knows into either a call to `Input::Feed`
 * or a call to one of the callbacks, in the order in which SDL queued them. Mouse and finger
 * positions meet on one path: each becomes a fraction of the window first and a place in the
 * picture after. Nothing is remembered from one event to the next.
 */
#include "engine/backend/window_events.h"

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/services/services.h"
#include "engine/ui/input.h"

namespace qm {
namespace {

using enum PointerInput::Kind;

const std::map<SDL_Keycode, KeyInput> kEditingKeys = {
    {SDLK_BACKSPACE, KeyInput::Backspace}, {SDLK_DELETE, KeyInput::Delete},  {SDLK_LEFT, KeyInput::Left},
    {SDLK_RIGHT, KeyInput::Right},         {SDLK_HOME, KeyInput::Home},      {SDLK_END, KeyInput::End},
    {SDLK_RETURN, KeyInput::Enter},        {SDLK_KP_ENTER, KeyInput::Enter}, {SDLK_ESCAPE, KeyInput::Escape}};

/// `share` is the position as a fraction of the window, from its top left corner.
void FeedPointer(PointerInput::Kind kind, Vec2 share, Vec2 screenSize, int pointer) {
  // SDL measures y downwards and the picture upwards: a share of (0.25, 0.1) on 1280 by 720
  // becomes (320, 648).
  Input::Feed(PointerInput{kind, Vec2(share.x, 1 - share.y) * screenSize, pointer});
}

/// SDL also reports a finger as a mouse, and measures the mouse in points, which need not be pixels.
template <class MouseEvent>
void FeedMouse(PointerInput::Kind kind, const MouseEvent& event, Vec2 screenSize) {
  SDL_Window* window = SDL_GetWindowFromID(event.windowID);
  // Without this test a finger would press twice, here and through `FeedFinger`. An event whose
  // window is gone has no size to divide by.
  if (!window || event.which == SDL_TOUCH_MOUSEID) return;
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  FeedPointer(kind, Vec2(event.x, event.y) / Vec2(points), screenSize, kMousePointer);
}

void FeedFinger(PointerInput::Kind kind, const SDL_TouchFingerEvent& event, Vec2 screenSize) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
  // The mask keeps the number small enough for an int and never negative, so that no finger gets
  // the mouse's number.
  const int finger = static_cast<int>(event.fingerId & 0xFFFFFF);
  FeedPointer(kind, {event.x, event.y}, screenSize, kMousePointer + 1 + finger);
}

void FeedKey(const SDL_Keysym& key) {
  // A paste takes the same way as typed text. Either Ctrl key will do.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) Input::Feed(TextInput{Platform().device.Clipboard()});
  if (kEditingKeys.contains(key.sym)) Input::Feed(kEditingKeys.at(key.sym));
}

void Dispatch(const SDL_Event& event, Vec2 screenSize, const WindowEvents& events) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return FeedMouse(Move, event.motion, screenSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return FeedMouse(event.button.state == SDL_PRESSED ? Press : Release, event.button, screenSize);
    case SDL_MOUSEWHEEL:
      return Input::Feed(WheelInput{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return FeedFinger(Press, event.tfinger, screenSize);
    case SDL_FINGERMOTION:
      return FeedFinger(Move, event.tfinger, screenSize);
    case SDL_FINGERUP:
      return FeedFinger(Release, event.tfinger, screenSize);
    case SDL_TEXTINPUT:
      return Input::Feed(TextInput{event.text.text});
    case SDL_KEYDOWN:
      return FeedKey(event.key.keysym);
    case SDL_DROPFILE:
    case SDL_DROPTEXT: {
      // SDL leaves the freeing of this text to the receiver, so it is owned before the type is
      // looked at: dropped text is ignored, yet freed too.
      const std::unique_ptr<char, decltype(&SDL_free)> dropped(event.drop.file, SDL_free);
      if (event.type == SDL_DROPFILE) events.onFileDropped(dropped.get());
      return;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.onFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.onFocus(false);
      return;
    case SDL_QUIT:
      return events.onClose();
    default:
      return;
  }
}

}  // namespace

// All three callbacks must be set, for calling an empty std::function throws.
void PumpEvents(Vec2 screenSize, const WindowEvents& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, screenSize, events);
}

}  // namespace qm
