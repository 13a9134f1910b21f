#include "engine/services/device.h"

#include <sys/utsname.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/services/http.h"
#include "engine/services/seal.h"

namespace qm {
namespace {

constexpr char kIdFile[] = "device-id";
constexpr size_t kIdBytes = 16;

std::string LoadOrMakeId(DataFolder& files) {
  std::string id(Trim(files.Read(kIdFile).value_or("")));
  if (id.size() == 2 * kIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
  id = ToHex(SecureRandomBytes(kIdBytes));
  files.Write(kIdFile, id);
  return id;
}

}  // namespace

Device::Device(DataFolder& files, AppIdentity identity, std::unique_ptr<Shell> shell)
    : id(LoadOrMakeId(files)), identity(std::move(identity)), shell(std::move(shell)) {}

std::string Device::Model() const {
  utsname system{};
  return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : PlatformName();
}

void Device::OpenUrl(const std::string& url) {
  if (IsWebAddress(url)) {
    shell->OpenInBrowser(url);
  } else {
    Log::Warning("Only http and https addresses are opened");
  }
}

}  // namespace qm
