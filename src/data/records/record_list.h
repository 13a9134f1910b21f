#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qm {

template <class T>
class Schema;

/// Records that caches and screens share and change in place. A list that was read from JSON holds no null.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

}  // namespace qm
