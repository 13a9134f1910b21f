#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

#include "data/records/record_list.h"

namespace qm {

/// A list as a cache hands it out; never null. Whoever keeps it sees the records that are swapped into it, but not
/// what a later load brings, which is a new list.
template <class T>
using SharedList = std::shared_ptr<RecordList<T>>;

template <class T>
SharedList<T> MakeList(RecordList<T> records = {}) {
  return std::make_shared<RecordList<T>>(std::move(records));
}

/// The first record that passes the test, or null.
template <class T>
std::shared_ptr<T> FirstWhere(const RecordList<T>& records, std::predicate<const T&> auto test) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return std::invoke(test, *record); });
  return found == records.end() ? nullptr : *found;
}

/// The records that pass the test, in order.
template <class T>
RecordList<T> AllWhere(const RecordList<T>& records, std::predicate<const T&> auto test) {
  RecordList<T> passed;
  std::ranges::copy_if(records, std::back_inserter(passed),
                       [&](const auto& record) { return std::invoke(test, *record); });
  return passed;
}

/// A test for the two above: `FirstWhere(plants, Is(&PlantData::id, id))`.
template <class Member, class Value>
auto Is(Member member, Value value) {
  return [=](const auto& record) { return std::invoke(member, record) == value; };
}

}  // namespace qm
