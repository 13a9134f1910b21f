// Turns one sound recipe into a WAV file. The build runs it for every recipe under assets/sounds.

#include <fstream>

#include "recipe.h"
#include "render.h"

namespace qm::synth {
namespace {

void WriteWave(const std::filesystem::path& path, const Samples& samples) {
  constexpr int kBytesPerSample = 2;
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  const auto put = [&file](int64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  const int64_t dataSize = std::ssize(samples) * kBytesPerSample;
  file << "RIFF";
  put(36 + dataSize, 4);
  file << "WAVEfmt ";
  put(16, 4);  // the size of this chunk
  put(1, 2);   // uncompressed
  put(1, 2);   // one channel
  put(kSampleRate, 4);
  put(kSampleRate * kBytesPerSample, 4);
  put(kBytesPerSample, 2);
  put(8 * kBytesPerSample, 2);
  file << "data";
  put(dataSize, 4);
  for (const double sample : samples) put(std::lround(sample * INT16_MAX), kBytesPerSample);
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace
}  // namespace qm::synth

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: synth RECIPE.xml INSTRUMENTS.xml OUT.wav\n");
    return 2;
  }
  try {
    qm::synth::WriteWave(argv[3], qm::synth::Render(qm::synth::ReadRecipe(argv[1], argv[2])));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    return 1;
  }
}
