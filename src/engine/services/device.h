#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/services/data_folder.h"

namespace qm {

/// What this copy of the application is, and what it was started with.
struct AppIdentity {
  std::string versionName = "1.0.0";
  int versionCode = 1;
  std::string pushToken;
  std::string deepLink;
};

/// The desktop around the window.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;
  virtual void OpenInBrowser(const std::string& url) = 0;
};

/// The shell of tests, which only remembers what it was asked.
struct MemoryShell : Shell {
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void SetKeepAwake(bool value) override { keepAwake = value; }
  void OpenInBrowser(const std::string& url) override { opened.push_back(url); }

  std::string clipboard;
  bool keepAwake = false;
  std::vector<std::string> opened;
};

/// The machine the game runs on.
class Device {
 public:
  Device(DataFolder& files, AppIdentity identity, std::unique_ptr<Shell> shell);

  /// Random, made at the first start and kept apart from the preferences. It is a guest's only credential: never log
  /// it.
  const std::string& Id() const { return id; }
  std::string Model() const;
  std::string PlatformName() const { return "Linux"; }

  const std::string& VersionName() const { return identity.versionName; }
  int VersionCode() const { return identity.versionCode; }
  /// Empty when the device has none.
  const std::string& PushToken() const { return identity.pushToken; }
  /// The address the application was opened with, or empty.
  const std::string& DeepLink() const { return identity.deepLink; }

  bool Reachable() const { return reachable; }
  void SetReachable(bool value) { reachable = value; }

  std::string Clipboard() const { return shell->Clipboard(); }
  void SetClipboard(const std::string& text) { shell->SetClipboard(text); }
  void SetKeepAwake(bool keepAwake) { shell->SetKeepAwake(keepAwake); }
  /// Opens an http or https address in the browser; any other is refused with a warning.
  void OpenUrl(const std::string& url);

  Shell& GetShell() { return *shell; }

 private:
  std::string id;
  AppIdentity identity;
  std::unique_ptr<Shell> shell;
  bool reachable = true;
};

}  // namespace qm
