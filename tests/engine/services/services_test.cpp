/*
 * Exercises the platform's services against a real folder on disk, where a restart stands for the
 * next run of the game. Restart replaces the whole platform but keeps the folder, so whatever is
 * still there afterwards must have been stored. Frame drives everything that depends on time, with
 * seconds chosen by the test. References to a service must be taken again after a restart.
 */
#include "engine/services/services.h"

#include <gmock/gmock.h>

#include "engine/base/temporary_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

/// Services on a real data folder.
class ServicesTest : public Test {
 protected:
  ServicesTest() { Restart(); }
  // Replaces the platform while the folder still exists, since members are destroyed only after
  // this body.
  ~ServicesTest() override { ResetPlatform(); }

  // The published values are what a later fetch of the remote configuration will find; they do not
  // count by themselves.
  void Restart(RemoteValues published = {}) {
    ResetPlatform({.dataFolder = folder.Path() / "data", .remoteValues = std::move(published)});
  }
  // The same number serves as the running time and as the wall clock, counted in seconds from the
  // epoch.
  static void Frame(int second) { Platform().Update(second, std::chrono::sys_seconds(std::chrono::seconds(second))); }

  TemporaryFolder folder;
};

TEST_F(ServicesTest, PreferencesKeepTheirTypesAcrossRunsAndTheDeviceIdOutlivesThem) {
  const std::string id = Platform().device.Id();
  Platform().preferences.SetInt("count", -3);
  Platform().preferences.SetFloat("volume", 1);
  Platform().preferences.SetString("name", "Zoë");
  Restart();

  Preferences& preferences = Platform().preferences;
  EXPECT_EQ(preferences.GetInt("count"), -3);
  EXPECT_EQ(preferences.GetFloat("volume"), 1);
  EXPECT_EQ(preferences.GetString("name"), "Zoë");
  // A stored float is not converted, even when it is a whole number, so the caller's default comes
  // back.
  EXPECT_EQ(preferences.GetInt("volume", 9), 9);

  preferences.DeleteAll();
  Restart();
  EXPECT_FALSE(Platform().preferences.HasKey("count"));
  EXPECT_EQ(Platform().device.Id(), id);
}

TEST(DataFolderTest, StoredFilesReadAtOnceAndLandInOrderWithTheOtherChanges) {
  const TemporaryFolder folder;
  {
    DataFolder files(folder.Path());
    // Many quick changes to one file: reading must give the latest at once, whether or not it has
    // reached the disk.
    for (int i = 0; i <= 200; ++i) files.Store("count", std::to_string(i));
    EXPECT_EQ(files.Read("count"), "200");
    files.Store("gone", "soon");
    files.Remove("gone");
    EXPECT_EQ(files.Read("gone"), std::nullopt);
    files.Store("log", "a");
    files.Append("log", "b");
    files.Store("last", "x");
    EXPECT_THAT(files.Names(), ElementsAre("count", "last", "log"));
    // Stored just before the folder object goes away, so its destructor has to finish the pending
    // writes.
    files.Store("last", "y");
  }
  const DataFolder files(folder.Path());
  EXPECT_EQ(files.Read("count"), "200");
  EXPECT_EQ(files.Read("log"), "ab");
  EXPECT_EQ(files.Read("last"), "y");
}

TEST_F(ServicesTest, ASecretOpensOnlyUntouchedUnderItsOwnKeyAndInstallation) {
  Platform().preferences.SetSealed("token", "open sesame");
  Restart();
  EXPECT_EQ(Platform().preferences.GetSealed("token"), "open sesame");

  // Masks out the owner's bits, leaving those of the group and of everyone else, which must all be
  // clear.
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::status(Platform().files.Path()).permissions() & others, fs::perms::none);
  for (const std::string& name : Platform().files.Names()) {
    EXPECT_THAT(*Platform().files.Read(name), Not(HasSubstr("sesame")));
    EXPECT_EQ(fs::status(Platform().files.Path() / name).permissions() & others, fs::perms::none) << name;
  }

  std::string sealed = Platform().preferences.GetString("token");
  // The sealed text is copied unchanged to another key and must not open there, because it is
  // bound to the name it was stored under.
  Platform().preferences.SetString("other", sealed);
  EXPECT_EQ(Platform().preferences.GetSealed("other"), "");

  // Swaps the last character for one that surely differs: '0' becomes '1', anything else becomes
  // '0'.
  sealed.back() = sealed.back() == '0' ? '1' : '0';
  Platform().preferences.SetString("token", sealed);
  EXPECT_EQ(Platform().preferences.GetSealed("token"), "");

  // Seals the value anew first, so that the empty result below comes from the lost key file and
  // not from the damaged text.
  Platform().preferences.SetSealed("token", "open sesame");
  Platform().files.Remove("preferences.key");
  Restart();
  EXPECT_EQ(Platform().preferences.GetSealed("token"), "");
}

TEST_F(ServicesTest, GarbledFilesStartAfresh) {
  // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object whose
  // values have the wrong types.
  for (const char* garbage : {"{\"a\": \xff", "[1]", R"({"a": {"id": []}})"}) {
    for (const char* name :
         {"preferences.json", "preferences.key", "device-id", "notifications.json", "remote-config.json"}) {
      Platform().files.Write(name, garbage);
    }
    Restart();
    EXPECT_FALSE(Platform().preferences.HasKey("a"));
    EXPECT_THAT(Platform().notifications.Scheduled(), IsEmpty());
    EXPECT_THAT(Platform().device.Id(), MatchesRegex("[0-9a-f]{32}"));
    // Sealing must work again at once, which takes a usable key in place of the garbled one.
    Platform().preferences.SetSealed("token", "t");
    EXPECT_EQ(Platform().preferences.GetSealed("token"), "t");
    Frame(0);
  }
}

TEST_F(ServicesTest, RemoteValuesCountOnceActivatedAndStayForLaterRuns) {
  Restart({{"key", "remote"}});
  Platform().remoteConfig.SetDefaults({{"key", "default"}});
  Platform().remoteConfig.Fetch([](FetchStatus) {
    // Fetched values stay out of sight until Activate is called, even inside the callback that
    // announces them.
    EXPECT_EQ(Platform().remoteConfig.GetString("key"), "default");
    Platform().remoteConfig.Activate();
  });
  Frame(0);
  // The newer value is published but not fetched in this run, so the one activated earlier still
  // holds.
  Restart({{"key", "newer"}});
  EXPECT_EQ(Platform().remoteConfig.GetString("key"), "remote");
}

TEST_F(ServicesTest, TheScheduleOutlivesTheRunAndHoldsOneNotificationAnId) {
  const LocalNotification energy{.id = 2, .title = "Full", .deliveryTime = std::chrono::sys_seconds(60s)};
  // Both are placeholders: 2 is replaced by the next call with the same id, and 3 is cancelled.
  for (const int id : {2, 3}) Platform().notifications.Schedule({.id = id});
  Platform().notifications.Schedule(energy);
  Platform().notifications.Cancel(3);
  Restart();

  Frame(59);
  EXPECT_THAT(Platform().notifications.Shown(), IsEmpty());
  Frame(60);
  EXPECT_THAT(Platform().notifications.Shown(), ElementsAre(energy));
  EXPECT_THAT(Platform().notifications.Scheduled(), IsEmpty());
}

TEST_F(ServicesTest, AnalyticsDropWholeOldLinesToStayBounded) {
  // Makes over 400,000 characters, enough to push out the first events. The check that the file
  // starts with an event shows that it is cut between lines.
  for (int i = 0; i < 400; ++i) Platform().analytics.LogEvent("tap", {{"n", i}, {"pad", std::string(1000, 'x')}});
  const std::string lines = *Platform().files.Read(Analytics::kFile);
  EXPECT_LE(lines.size(), Analytics::kMaxFileSize);
  EXPECT_THAT(lines, AllOf(StartsWith(R"({"event":"tap")"), HasSubstr(R"("n":399,)"), Not(HasSubstr(R"("n":0,)"))));
}

TEST_F(ServicesTest, AnAdvertAlwaysClosesAndRewardsOnlyWhenWatched) {
  using enum AdvertEvent;
  Adverts& adverts = Platform().adverts;
  std::vector<AdvertEvent> events;
  adverts.onEvent = [&](AdvertKind, AdvertEvent event) { events.push_back(event); };
  adverts.Initialize();
  // Nothing has been loaded yet, so showing fails, and the advert becomes ready only afterwards.
  adverts.Show(AdvertKind::Interstitial);
  Frame(0);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre(ShowFailed, Ready));

  adverts.Show(AdvertKind::Rewarded);
  for (const int second : {1, 2, 30}) Frame(second);
  // "Ready" after "Shown" announces the next advert, which loads while this one is on screen.
  EXPECT_THAT(std::exchange(events, {}), ElementsAre(Shown, Ready, Rewarded, Closed));

  adverts.Show(AdvertKind::Rewarded);
  Frame(31);
  // Closed before it was watched to the end: it still reports "Closed", but no reward.
  adverts.Close();
  Frame(60);
  EXPECT_THAT(events, ElementsAre(Shown, Ready, Closed));
}

TEST_F(ServicesTest, OnlyWebAddressesAreOpened) {
  for (const char* url : {"file:///bin/sh", "--help", "https://a.example/ x", "HTTPS://a.example/?q=1&r=2"}) {
    Platform().device.OpenUrl(url);
  }
  // The unchecked cast relies on the test platform having a MemoryShell.
  EXPECT_THAT(static_cast<MemoryShell&>(Platform().device.GetShell()).opened,
              ElementsAre("HTTPS://a.example/?q=1&r=2"));
}

TEST_F(ServicesTest, TheScannerReadsARealCodeWhileItRuns) {
  const fs::path picture = folder.Path() / "code.png";
  ASSERT_EQ(0, std::system(fmt::format("qrencode --background=00000000 -o {} link-1234", picture.string()).c_str()));
  QrScanner& scanner = Platform().qrScanner;
  std::vector<std::string> scanned;
  scanner.Start([&](const std::string& text) {
    // Stopping from within the callback must leave both the callback and its text usable for the
    // next line, and the second look at the picture must report nothing.
    scanner.Stop();
    scanned.push_back(text);
  });

  // This file is not a picture and has to be passed over without ending the scan.
  scanner.LookAt(Platform().files.Path() / "device-id");
  scanner.LookAt(picture);
  scanner.LookAt(picture);
  EXPECT_THAT(scanned, ElementsAre("link-1234"));
}

}  // namespace
}  // namespace qm
