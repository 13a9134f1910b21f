#include "core/constants_data.h"
#include "core/scene_controller.h"
#include "core/ui_controller.h"
#include "engine/scene/component_registry.h"
#include "engine/services/services.h"

namespace qm {
namespace {

using namespace ConstantsData;

constexpr int kSplashMilliseconds = 200;
constexpr int kNoticeMilliseconds = 500;

/// Picks the first scene: the menu for a player who is logged in and online, else the login.
class SplashController : public Component {
  void OnStart() override {
    Platform().device.SetKeepAwake(true);
    LeaveSplash();
  }

  Task<> LeaveSplash() {
    co_await OutliveOwner();  // The splash is unloaded before the notice is due.
    co_await Delay(kSplashMilliseconds);
    const bool loggedIn = !Platform().preferences.GetSealed(TOKEN_LOGIN).empty();
    const bool online = Platform().device.Reachable();
    Loader().LoadScene(loggedIn && online ? MENU_SCENE : LOGIN_SCENE);
    if (!loggedIn || online) co_return;
    co_await Delay(kNoticeMilliseconds);
    Ui().ShowError(ER_CHECKINTERNET);
  }
};

}  // namespace

QM_COMPONENT(SplashController);

}  // namespace qm
