// The battle in windows of every shape from 4:3 to 20:9: the lanes are in view from the plots to the spawn box, and the
// hud keeps its taps at the kit's least size, measured as on a screen 1080 high, without one tap over another.
#include "battle/hud/battle_hub_controller.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_area.h"
#include "tests/support/battle_test.h"

namespace qm {
namespace {

constexpr float kLeastTap = 96;
constexpr float kFieldHalfWidth = 9.6f;

class HudFitTest : public BattleTest {
 protected:
  /// Everything in the hud that a finger can tap now, on the screen.
  static std::vector<std::pair<std::string, Rect>> Taps() {
    std::vector<std::pair<std::string, Rect>> taps;
    Node& hud = *FindFirst<BattleHubController>()->GetNode().Parent();
    const auto add = [&](Node& node) {
      if (node.IsActive()) taps.emplace_back(node.Path(), ScreenRect(node));
    };
    for (const Ref<Button>& button : hud.GetAllInChildren<Button>()) add(button->GetNode());
    for (const Ref<HitArea>& area : hud.GetAllInChildren<HitArea>()) add(area->GetNode());
    return taps;
  }
};

TEST_F(HudFitTest, EveryShapeShowsTheLanesAndKeepsTheTapsWholeAndApart) {
  Start(4, 4, "veteran");
  Enter();
  Play("wait 3");
  for (const char* window : {"960 720", "1024 768", "1152 720", "1200 720", "1280 720", "1440 720", "1600 720"}) {
    SCOPED_TRACE(window);
    Play(fmt::format("window {}\nwait 0.5", window));
    const Rect view = Camera::View();
    EXPECT_LE(view.min.x, -kFieldHalfWidth);
    EXPECT_GE(view.max.x, kFieldHalfWidth);

    const float toFullHeight = 1080 / Screen::Size().y;
    const auto taps = Taps();
    ASSERT_GE(taps.size(), 8U);
    for (const auto& [path, rect] : taps) {
      EXPECT_GE(std::min(rect.Width(), rect.Height()) * toFullHeight + 0.5f, kLeastTap) << path;
    }
    for (const auto& [path, rect] : taps) {
      for (const auto& [other, otherRect] : taps) {
        if (path >= other || path.starts_with(other) || other.starts_with(path)) continue;
        EXPECT_TRUE(rect.Intersection(otherRect).Empty()) << path << " lies over " << other;
      }
    }
  }
}

}  // namespace
}  // namespace qm
