#pragma once

#include <exception>
#include <string>

#include "engine/base/log.h"

namespace qm {

class Node;

/// The log line for an exception from work that the node owns.
std::string DescribeFailure(const Node* node, const std::exception_ptr& error);

/// Runs a callback of the game. An exception is logged with the node's path and ends only this piece of work.
template <class Work>
bool Guarded(const Node* node, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Log::Error("{}", DescribeFailure(node, std::current_exception()));
    return false;
  }
}

}  // namespace qm
