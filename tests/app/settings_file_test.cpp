/*
 * Checks what the settings reader makes of a file: values that are present, defaults for the rest,
 * and a single-line error for a file it refuses. Both tests write their text to a real file in a
 * temporary folder and read it back through ReadSettings.
 */
#include "app/settings_file.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"

namespace qm {
namespace {

using namespace testing;

Settings ReadSettings(std::string_view text) {
  const TemporaryFolder folder;
  EXPECT_TRUE(ReplaceFile(folder.Path() / "settings.json", text));
  return ReadSettingsFile(folder.Path() / "settings.json");
}

TEST(SettingsFile, AbsentKeysKeepTheirDefaults) {
  const Settings settings = ReadSettings(R"({
    "servers": [{"id": 2, "name": "server_2", "domain": "https://two.example"}],
    "accountDomain": "https://account.example", "cipherKey": "0123456789abcdef", "cipherIv": "01234567",
    "versionCode": 7, "remoteConfig": {"plain": "text", "check_version": {"type": 1}}})");

  EXPECT_THAT(settings.servers, ElementsAre(FieldsAre(2, "server_2", "https://two.example")));
  EXPECT_EQ(settings.versionCode, 7);
  // Compared with a fresh Settings, so the check holds whatever the default is.
  EXPECT_EQ(settings.versionName, Settings().versionName);
  // A text value is taken as it is and an object becomes compact JSON. The entries are in key
  // order, not in the file's.
  EXPECT_THAT(settings.remoteConfig, ElementsAre(Pair("check_version", R"({"type":1})"), Pair("plain", "text")));
}

TEST(SettingsFile, AFaultIsOneLineThatNamesItAndNoSecret) {
  // Each text is paired with a part of the message it must cause. The first and the last contain
  // the word that no message may repeat, once in broken JSON and once as a key of the wrong
  // length.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"cipherKey": "secret)", "is not JSON"},
      {"[]", "JSON object"},
      {R"({"server": []})", "\"server\" is not a setting"},
      {R"({"servers": []})", "at least one server"},
      {R"({"servers": [{"id": 1, "name": "a", "domain": "ftp://a"}]})", "\"domain\""},
      {R"({"versionCode": "7"})", "\"versionCode\" must be a whole number"},
      {R"({"servers": [{"id": 1, "name": "a", "domain": "http://a"}], "accountDomain": "http://a",
           "cipherKey": "secret"})",
       "16 or 24"},
  };
  for (const auto& [text, fault] : cases) {
    EXPECT_THAT([&] { ReadSettings(text); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(fault),
                                                        Not(HasSubstr("\n")), Not(HasSubstr("secret")))));
  }
}

}  // namespace
}  // namespace qm
