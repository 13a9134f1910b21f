#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/serial/record.h"

/// Small functions that the whole client shares.
namespace qm::ToolHelper {

/// Triple DES in CBC mode under the settings' vector, as Base64 that is safe in an address. The key has 16 or 24 bytes;
/// any other throws std::invalid_argument.
std::string Encrypt(std::string_view plainText, std::string_view key);
/// Empty for whatever does not decipher.
std::string Decrypt(std::string_view toDecrypt, std::string_view key);
/// Between standard Base64 and the alphabet above: "+", "/" and "=" are written ".", "_" and "-".
std::string base64_encode(std::string text);
std::string base64_decode(std::string text);

/// Has an enciphered file written into the data folder, beside the game's thread: `path` is such as "/ctd.dat". False
/// when it cannot be enciphered; a failure to write it is only logged.
bool SaveDataFile(std::string_view path, const Json& data);
/// Null JSON for a file that is missing or unreadable.
Json ReadDataFile(std::string_view path);
/// Logs a data file whose JSON is not of the record asked for.
void ReportUnreadable(std::string_view path);

template <class T>
bool SaveDataToJson(std::string_view path, const T& data) {
  return SaveDataFile(path, JsonCodec<T>::Write(data));
}
/// Null for a file that is missing, does not decipher or is not JSON of a T; only the last is logged.
template <class T>
std::shared_ptr<T> GetData(std::string_view path) {
  std::shared_ptr<T> data;
  const Json json = ReadDataFile(path);
  if (!JsonCodec<std::shared_ptr<T>>::Read(json, data) && !json.As<std::monostate>()) ReportUnreadable(path);
  return data;
}

/// Deletes every preference and every ".dat" file.
void ClearData();

/// Seconds since the client's own epoch, which is the year 2000.
double ConvertToUnixTime(DateTime time);
DateTime ConvertFromUnixTime(double timeStamp);

/// Rounds up.
int RoundInt(float value);
/// The gems that make up for the gold that is missing; 0 when there is enough.
int GemsForShortfall(int cost, int gold);

int GetHours(float totalSeconds);
int GetMinutes(float totalSeconds);
int GetSeconds(float totalSeconds);
/// A countdown as "01:02:05", whose hours do not wrap, or as "02:05".
std::string FormatHoursMinutesSeconds(float totalSeconds);
std::string FormatMinutesSeconds(float totalSeconds);
/// The hours and minutes of a time left, where the minute that has begun counts whole and 60 of them make an hour:
/// 5h 59m 30s is {6, 0}.
struct HoursMinutes {
  long long hours = 0;
  long long minutes = 0;
};
HoursMinutes BegunMinutesLeft(long long secondsLeft);

std::string Clipboard();
void SetClipboard(const std::string& text);
int GetVersionCode();

}  // namespace qm::ToolHelper
