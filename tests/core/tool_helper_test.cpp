#include "core/tool_helper.h"

#include <gmock/gmock.h>

#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/temporary_folder.h"
#include "engine/services/services.h"

namespace qm::ToolHelper {
namespace {

class ToolHelperTest : public testing::Test {
 protected:
  static constexpr char kShortKey[] = "0123456789abcdef";
  static constexpr char kLongKey[] = "0123456789abcdefFEDCBA98";

  ToolHelperTest() { SetGameSettings({.cipherKey = kLongKey, .cipherIv = "moorland"}); }
  ~ToolHelperTest() override { SetGameSettings({}); }
};

// The values are those of `openssl enc -des-ede-cbc` and `-des-ede3-cbc`, with -a and tr '+/=' '._-'.
TEST_F(ToolHelperTest, TheCipherAgreesWithOpenSslForBothKeyLengths) {
  const std::string text = R"({"páramo":[1,2,3]}>>>???)";
  const std::pair<const char*, const char*> cases[] = {{kShortKey, "HVgJ40dCLNJHU8qW8pUuKgWd_LovGpoTAnSn_qoRcKY-"},
                                                       {kLongKey, "6wR5pSTZznPMgjWYVClAWTq2bZU7o.X2uPht35RE0ig-"}};
  for (const auto& [key, enciphered] : cases) {
    EXPECT_EQ(Encrypt(text, key), enciphered);
    EXPECT_EQ(Decrypt(enciphered, key), text);
  }
  EXPECT_EQ(Encrypt("", kLongKey).size(), 12);
  EXPECT_THROW(Encrypt(text, "short"), std::invalid_argument);
  for (const char* bad : {"", "-", "not base64!", "AAAA", cases[0].second})
    EXPECT_EQ(Decrypt(bad, kLongKey), "") << bad;
}

TEST_F(ToolHelperTest, DataFilesAreEncipheredAndOnlyTheyAreCleared) {
  DataFolder& files = Platform().files;
  ASSERT_TRUE(SaveDataToJson("/ctd.dat", std::vector<std::string>{"heather"}));
  EXPECT_THAT(*files.Read("ctd.dat"), testing::Not(testing::HasSubstr("heather")));
  EXPECT_THAT(*GetData<std::vector<std::string>>("/ctd.dat"), testing::ElementsAre("heather"));
  // Only what deciphers and still is not the record asked for is worth a line.
  const std::pair<std::string, bool> unread[] = {
      {"", false}, {"not enciphered", false}, {Encrypt("{broken", kLongKey), true}, {Encrypt("{}", kLongKey), true}};
  for (const auto& [contents, logged] : unread) {
    std::string log;
    const Log::Listener listener([&](LogLevel, std::string_view line) { log += line; });
    files.Write("enm.dat", contents);
    EXPECT_FALSE(GetData<std::vector<std::string>>("/enm.dat")) << contents;
    EXPECT_EQ(log.find("/enm.dat") != std::string::npos, logged) << contents;
  }
  files.Remove("enm.dat");
  EXPECT_FALSE(GetData<std::vector<std::string>>("/enm.dat"));

  files.Write("notes", "kept");
  Platform().preferences.SetInt("server_id", 2);
  ClearData();
  EXPECT_FALSE(files.Read("ctd.dat") || files.Read("enm.dat") || Platform().preferences.HasKey("server_id"));
  EXPECT_TRUE(files.Read("notes"));
}

TEST_F(ToolHelperTest, AFolderWhosePathHasDatInItKeepsItsOtherFiles) {
  const TemporaryFolder folder;
  ResetPlatform({.dataFolder = folder.Path() / "saves.data"});
  DataFolder& files = Platform().files;
  files.Write("notes", "kept");
  files.Write("ctd.dat", "gone");
  ClearData();
  EXPECT_THAT(files.Names(), testing::AllOf(testing::Contains("notes"), testing::Not(testing::Contains("ctd.dat"))));
  ResetPlatform();
}

TEST_F(ToolHelperTest, RoundingCountdownsAndTheEpoch) {
  EXPECT_EQ(RoundInt(0.0001f), 1);
  EXPECT_EQ(RoundInt(-1.5f), -1);
  EXPECT_EQ(FormatHoursMinutesSeconds(3725.9f), "01:02:05");
  EXPECT_EQ(FormatHoursMinutesSeconds(100 * 3600 + 59.9f), "100:00:59");
  EXPECT_EQ(ConvertToUnixTime(MakeDate(2000, 1, 2)), 86400);
  EXPECT_EQ(FormatDateTime(ConvertFromUnixTime(1.2346)), "2000-01-01T00:00:01.235Z");
}

}  // namespace
}  // namespace qm::ToolHelper
