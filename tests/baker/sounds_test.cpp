// The synthesised sounds as a player hears them: read back from the baked files.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/files.h"

namespace qm {
namespace {

// Divides 16-bit samples into the range of about -1 to 1, so -32768 comes out a hair below -1.
constexpr double kFullScale = 32767;
constexpr std::size_t kHeaderBytes = 44;
constexpr int kSampleRate = 44100;

struct Clip {
  std::string id;
  std::vector<double> samples;
};

double Decibels(double level) { return 20 * std::log10(level); }

// Returns an empty clip for a file that is absent, shorter than its header or not RIFF, so callers
// must check for emptiness. Everything after the header counts as 16-bit samples, and an odd last
// byte is dropped: 47 bytes give one sample.
std::vector<double> ReadWave(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path).value_or("");
  if (bytes.size() < kHeaderBytes || !bytes.starts_with("RIFF")) return {};
  std::vector<double> samples((bytes.size() - kHeaderBytes) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::int16_t sample = 0;
    // Copying the bytes avoids an unaligned read. It takes the machine's byte order as that of the
    // file, which is little-endian.
    std::memcpy(&sample, bytes.data() + kHeaderBytes + 2 * i, 2);
    samples[i] = sample / kFullScale;
  }
  return samples;
}

std::vector<Clip> Clips(std::string_view folder) {
  std::vector<Clip> clips;
  for (const auto& entry : std::filesystem::directory_iterator(BakedFolder() / "sounds" / folder)) {
    clips.push_back({entry.path().stem().string(), ReadWave(entry.path())});
  }
  // The order of directory entries is unspecified. Sorting keeps the clip that the music test
  // takes as its reference the same on each run.
  std::ranges::sort(clips, {}, &Clip::id);
  return clips;
}

// Needs at least one sample, since the sum is divided by their number.
double Rms(std::span<const double> samples) {
  double energy = 0;
  for (const double sample : samples) energy += sample * sample;
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

/// The level of the loudest tenth of a second, which is what the ear compares between short effects.
double LoudestLevel(const std::vector<double>& samples) {
  constexpr std::size_t kWindow = kSampleRate / 10;
  double most = 0;
  // Windows of 4410 samples start 1102 apart, so a short burst that straddles two of them still
  // lies mostly inside a third.
  for (std::size_t start = 0; start + kWindow <= samples.size(); start += kWindow / 4) {
    most = std::max(most, Rms(std::span(samples).subspan(start, kWindow)));
  }
  return samples.size() < kWindow ? Rms(samples) : most;
}

double Peak(const std::vector<double>& samples) {
  return std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); });
}

// Needs at least two samples. Only the middle step has to be in its sorted place, so a partial
// sort is enough.
double MedianStep(const std::vector<double>& samples) {
  std::vector<double> steps(samples.size() - 1);
  for (std::size_t i = 0; i + 1 < samples.size(); ++i) steps[i] = std::abs(samples[i + 1] - samples[i]);
  std::ranges::nth_element(steps, steps.begin() + std::ssize(steps) / 2);
  return steps[steps.size() / 2];
}

TEST(Sounds, EffectsNeverClipStartAndEndInSilenceAndAreAboutEquallyLoud) {
  std::size_t count = 0;
  for (const char* folder : {"battle", "ui"}) {
    for (const auto& [id, samples] : Clips(folder)) {
      SCOPED_TRACE(fmt::format("{}/{}", folder, id));
      ASSERT_FALSE(samples.empty());
      EXPECT_LT(Peak(samples), 0.9);
      EXPECT_LT(std::abs(samples.front()), 0.002);
      EXPECT_LT(std::abs(samples.back()), 0.002);
      // In amplitude this allows a loudest window of roughly 0.042 to 0.2 of full scale.
      EXPECT_THAT(Decibels(LoudestLevel(samples)), testing::AllOf(testing::Ge(-27.5), testing::Le(-14)));
      ++count;
    }
  }
  EXPECT_GE(count, 60U);
}

TEST(Sounds, MusicLoopsWithoutAClickAndEveryTuneIsAsLoudAsTheOthers) {
  const std::vector<Clip> tunes = Clips("music");
  ASSERT_THAT(tunes, testing::SizeIs(5));
  // The first tune by name sets the level. Each other may differ from it by 1 dB, about 12 percent
  // in amplitude, so two of the others can lie up to 2 dB apart.
  const double level = Decibels(Rms(tunes.front().samples));
  for (const auto& [id, samples] : tunes) {
    SCOPED_TRACE(id);
    EXPECT_GT(samples.size(), 20U * kSampleRate);
    EXPECT_LT(Peak(samples), 0.9);
    // From the last sample back to the first, the wave moves no more than it usually does from one to the next.
    EXPECT_LE(std::abs(samples.back() - samples.front()), 2 * MedianStep(samples));
    EXPECT_NEAR(Decibels(Rms(samples)), level, 1);
  }
}

}  // namespace
}  // namespace qm
