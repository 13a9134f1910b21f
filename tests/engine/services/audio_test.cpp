/*
 * Plays music through the real mixer into a raw file and judges by the bytes written whether
 * anything can be heard. Each test opens a driver first, then works the source.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/backend/sdl_mixer.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "engine/services/services.h"

namespace qm {
namespace {

/// The real mixer, on a sound device that writes to a file.
class AudioTest : public testing::Test {
 protected:
  ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  void Open(const char* driver) {
    // SDL reads these variables while the device is being opened, so they have to be set before
    // OpenSoundDevice.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    ResetPlatform({.mixer = OpenSoundDevice()});
    source.SetClip(Sound::Find("music/menu").value(), Playback::Loop);
  }

  /// Whether the device plays anything but silence from now on.
  bool Audible() const {
    constexpr size_t kQueuedBytes = 32 << 10, kHeardBytes = 16 << 10;
    // Skips 32 KiB that may have been mixed before the latest change, then waits for 16 KiB more.
    // From a size of 100000 it listens at 132768 and waits for 149152.
    const size_t start = std::filesystem::file_size(output) + kQueuedBytes;
    while (std::filesystem::file_size(output) < start + kHeardBytes) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ReadFile(output)->find_first_not_of('\0', start) != std::string::npos;
  }

  TemporaryFolder folder;
  std::filesystem::path output = folder.Path() / "output.raw";
  AudioSource source;
};

TEST_F(AudioTest, MusicIsHeardUnlessMutedPausedOrStopped) {
  Open("disk");
  source.Play();
  EXPECT_TRUE(Audible());
  source.SetMuted(true);
  EXPECT_FALSE(Audible());
  source.SetMuted(false);
  source.Pause();
  EXPECT_FALSE(Audible());
  source.UnPause();
  EXPECT_TRUE(Audible());
  // Stop has to silence this one-shot as well as the music.
  source.PlayOneShot(Sound::Find("battle/win").value());
  source.Stop();
  EXPECT_FALSE(Audible());
}

TEST_F(AudioTest, TheGameRunsOnWithoutASoundDevice) {
  Open("no such driver");
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace qm
