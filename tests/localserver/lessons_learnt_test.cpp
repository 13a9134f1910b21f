// The lessons that the client never saves itself: the server counts them learnt when the player does what they teach.
#include "tests/localserver/server_fixture.h"

namespace qm::localserver {
namespace {

constexpr int kOrbLesson = 112;
constexpr int kFarmIntro = 201;

class LessonsLearnt : public ServerTest {
 protected:
  // Asks the server afresh on each call, so a test can compare the state before and after an
  // action.
  bool Learnt(int lesson) const {
    const Json done = Get("/api/startgame/tutorial");
    return std::find(done.begin(), done.end(), Json(lesson)) != done.end();
  }
};

TEST_F(LessonsLearnt, TheFirstOrbPutOnLearnsTheOrbLessonAndARefusedOneDoesNot) {
  Become("tinkerer");
  ASSERT_FALSE(Learnt(kOrbLesson));
  // The refusals must come before the good request. Once the lesson is in the list, one wrongly
  // learnt from a refusal could no longer be noticed.
  ExpectRefused("/api/heros/addorb", Json{{"heroId", "plant-101"}, {"indexOrb", 2}, {"orbId", "orb-1"}});
  ExpectRefused("/api/heros/addorb", Json{{"heroId", "plant-101"}, {"indexOrb", 0}, {"orbId", "orb-9"}});
  EXPECT_FALSE(Learnt(kOrbLesson));
  Post("/api/heros/addorb", {{"heroId", "plant-101"}, {"indexOrb", 0}, {"orbId", "orb-1"}});
  EXPECT_TRUE(Learnt(kOrbLesson));
}

TEST_F(LessonsLearnt, EitherWayOntoTheFarmLearnsItsIntroduction) {
  for (const std::string path : {"/api/farm/load", "/api/farm/beginFarmTutorial"}) {
    SCOPED_TRACE(path);
    // Each path starts from a newly written profile. Without that the second pass would find the
    // lesson already learnt by the first, which the ASSERT below would report.
    Become("farmer");
    ASSERT_FALSE(Learnt(kFarmIntro));
    Get(path);
    EXPECT_TRUE(Learnt(kFarmIntro));
  }
}

}  // namespace
}  // namespace qm::localserver
