/*
 * Ties a uniquely named folder to the life of an object.
 */
#include "engine/base/temporary_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace qm {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
  // Fills in the X's in place, so the path is taken only afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing.
  std::filesystem::remove_all(path, ignored);
}

}  // namespace qm
