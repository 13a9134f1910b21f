/*
 * Rethrows a caught exception to learn its type and words the log line from it, led by the node's
 * path if there is a node.
 */
#include "engine/scene/guarded.h"

#include "engine/scene/node.h"

namespace qm {

std::string DescribeFailure(const Node* node, const std::exception_ptr& error) {
  const std::string place = node ? node->Path() + ": " : "";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return place + exception.what();
  } catch (...) {
    return place + "unknown exception";
  }
}

}  // namespace qm
