#include "core/message_manager.h"
#include "data/game_client_database.h"
#include "tests/support/services_test.h"
#include "tutorial/framework/event_manager.h"
#include "tutorial/framework/game_event.h"

namespace qm {
namespace {

constexpr int kArenaIntro = 110;
constexpr Vec3 kButton{3.2f, -1.5f, 0};

/// The splash's triggers and the local server, without a menu: the intro's overlay has nowhere to open.
class ArenaIntroTest : public ServicesTest {
 protected:
  void SetUp() override {
    Launch("profile arenaNewcomer");
    AnswerData("/api/startgame/tutorial", "[]");
    Tutorials().InitiateGameEvent();
    Play("wait 0.2");
    NewRequests();
  }
  static Ref<GameEvent> Intro() {
    for (const Ref<GameEvent>& event : Tutorials().Events()) {
      if (event->Id() == kArenaIntro) return event;
    }
    return nullptr;
  }
  void Focus(int chapter, int level) {
    Bus().SendMessage(ObserverMessageType::OnFocusLevel, {chapter, level, kButton});
    Play("wait 0.5");
  }
};

TEST_F(ArenaIntroTest, OpensOnlyAtItsLevelForAPlayerStillInItsChapterAndOnlyOnce) {
  ASSERT_TRUE(Intro());
  struct Case {
    int chapter, level, nextChapter;
  };
  for (const Case& c : {Case{1, 25, 1}, Case{1, 27, 1}, Case{2, 26, 2}, Case{1, 26, 2}}) {
    User().nextChapter = c.nextChapter;
    Focus(c.chapter, c.level);
    EXPECT_FALSE(Intro()->IsCompleted()) << c.chapter << "-" << c.level << " next chapter " << c.nextChapter;
  }

  User().nextChapter = 1;
  Focus(1, 26);
  EXPECT_TRUE(Intro()->IsCompleted());
  EXPECT_FALSE(Data().HasCompleteTutorial(kArenaIntro)) << "the server counts it with the guided match";
  for (const std::string& path : NewRequests()) EXPECT_FALSE(path.starts_with("/api/users/saveTutorial/")) << path;
  EXPECT_FALSE(Tutorials().HasTutRunning());

  // Off the bus: a second message changes nothing, and the progress of the next start decides.
  Intro()->Reset();
  Focus(1, 26);
  EXPECT_FALSE(Intro()->IsCompleted());
}

}  // namespace
}  // namespace qm
