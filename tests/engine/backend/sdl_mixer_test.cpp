#include "engine/backend/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <thread>

namespace qm {
namespace {

/// A device that mixes into nothing, so that the test needs no sound card.
class SdlMixerTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer = OpenSoundDevice();
    if (dynamic_cast<SilentMixer*>(mixer.get())) GTEST_SKIP() << "no sound device";
  }

  /// How many channels play once the files asked for have had time to be read.
  static int PlayingAfterAWhile() {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return Mix_Playing(-1);
  }

  std::unique_ptr<Mixer> mixer;
};

TEST_F(SdlMixerTest, ALoopAskedForBeforeItsFileIsReadStartsOnceItIs) {
  const Sound music = Sound::Find("music/story").value();
  std::unique_ptr<Voice> loop = mixer->Start(music, Playback::Loop, 1);
  ASSERT_TRUE(loop);
  EXPECT_FALSE(loop->Finished());
  EXPECT_EQ(PlayingAfterAWhile(), 1);
  EXPECT_FALSE(loop->Finished());
  // Once read, it plays at once as an effect too.
  EXPECT_TRUE(mixer->Start(music, Playback::Once, 1));
}

TEST_F(SdlMixerTest, ALoopStoppedBeforeItsFileIsReadNeverStarts) {
  mixer->Start(Sound::Find("music/boss").value(), Playback::Loop, 1).reset();
  EXPECT_EQ(PlayingAfterAWhile(), 0);
}

TEST_F(SdlMixerTest, AnEffectAskedForBeforeItsFileIsReadPlaysOnceItIs) {
  std::unique_ptr<Voice> effect = mixer->Start(Sound::Find("music/farm").value(), Playback::Once, 1);
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect->Finished());
  EXPECT_EQ(PlayingAfterAWhile(), 1);
}

TEST_F(SdlMixerTest, ALoopPausedBeforeItsFileIsReadStartsPaused) {
  std::unique_ptr<Voice> loop = mixer->Start(Sound::Find("music/menu").value(), Playback::Loop, 1);
  ASSERT_TRUE(loop);
  loop->SetPaused(true);
  PlayingAfterAWhile();
  EXPECT_EQ(Mix_Paused(-1), 1);
  loop->SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

}  // namespace
}  // namespace qm
