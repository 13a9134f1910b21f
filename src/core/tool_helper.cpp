/*
 * Stores JSON records as enciphered text in the platform's data folder, and converts the times and
 * amounts that the client displays. Saving and reading both reduce the path to its file name and
 * use the cipher key from the settings, so a file can be read back only while key and vector stay
 * the same. The remaining functions are plain calculations or pass straight through to the device.
 */
#include "core/tool_helper.h"

#include "core/constants_data.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/services/services.h"

namespace qm::ToolHelper {
namespace {

constexpr DateTime kEpoch = MakeDate(2000, 1, 1);

// Drops the folders, so "/ctd.dat" is stored as "ctd.dat".
std::string FileName(std::string_view path) { return std::filesystem::path(path).filename(); }

/// Truncates, and holds what no int can take to the nearest that one can.
int ToInt(float value) { return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)); }

}  // namespace

bool SaveDataFile(std::string_view path, const Json& data) {
  try {
    // The folder's own thread writes it, so that no frame waits for the disk; what reads it meanwhile gets it.
    Platform().files.Store(FileName(path), Encrypt(data.Print(), GameSettings().cipherKey));
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{} was not written: {}", path, error.what());
    return false;
  }
}

Json ReadDataFile(std::string_view path) {
  const std::string text = Decrypt(Platform().files.Read(FileName(path)).value_or(""), GameSettings().cipherKey);
  try {
    // A missing file and a failed decipherment both arrive here as empty text and give null JSON
    // without a log line; only text that does not parse is logged.
    return text.empty() ? Json() : Json::Parse(text);
  } catch (const JsonError& error) {
    Log::Warning("{} was not read: {}", path, error.what());
    return {};
  }
}

void ReportUnreadable(std::string_view path) { Log::Warning("{} was not read: it holds another record", path); }

void ClearData() {
  Platform().preferences.DeleteAll();
  for (const std::string& name : Platform().files.Names()) {
    // Matches ".dat" anywhere in the name, not just at its end.
    if (name.find(".dat") != std::string::npos) Platform().files.Remove(name);
  }
}

double ConvertToUnixTime(DateTime time) { return TotalSeconds(time - kEpoch); }

DateTime ConvertFromUnixTime(double timeStamp) {
  // Rounds to the nearest millisecond: 1.2346 becomes 1235 ms.
  return kEpoch + std::chrono::milliseconds(std::llround(timeStamp * 1000));
}

// 2.1 gives 3 and -2.1 gives -2; NaN gives 0.
int RoundInt(float value) { return ToInt(std::ceil(value)); }

int GemsForShortfall(int cost, int gold) {
  // The shortfall becomes a float first, so the division keeps its fraction for rounding up: at a
  // rate of 100, 250 missing gold would cost 3 gems.
  return gold >= cost ? 0 : RoundInt(static_cast<float>(cost - gold) / ConstantsData::GEM_TO_GOLD_RATE);
}

int GetHours(float totalSeconds) { return ToInt(totalSeconds / 3600); }
// The remainder takes out whole hours: 3725 seconds is 62 minutes, of which 2 are left, with 5
// seconds over.
int GetMinutes(float totalSeconds) { return ToInt(std::fmod(totalSeconds / 60, 60.f)); }
int GetSeconds(float totalSeconds) { return ToInt(std::fmod(totalSeconds, 60.f)); }

std::string FormatHoursMinutesSeconds(float totalSeconds) {
  return fmt::format("{:02}:{}", GetHours(totalSeconds), FormatMinutesSeconds(totalSeconds));
}

std::string FormatMinutesSeconds(float totalSeconds) {
  // Whole hours are left out, so 3725 seconds reads "02:05" here.
  return fmt::format("{:02}:{:02}", GetMinutes(totalSeconds), GetSeconds(totalSeconds));
}

HoursMinutes BegunMinutesLeft(long long secondsLeft) {
  // A full minute also counts as begun: 60 seconds give 2 minutes, and 0 seconds give 1.
  const long long minutes = secondsLeft / 60 + 1;
  return {.hours = minutes / 60, .minutes = minutes % 60};
}

std::string Clipboard() { return Platform().device.Clipboard(); }
void SetClipboard(const std::string& text) { Platform().device.SetClipboard(text); }
int GetVersionCode() { return Platform().device.VersionCode(); }

}  // namespace qm::ToolHelper
