/*
 * Marks the lifeline when an object ends; it stays readable until the last handle lets go.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace qm {

void detail::ThrowDeadRef() { throw std::logic_error("use of a reference that is unset or whose target is gone"); }

Object::~Object() {
  lifeline->destroyed = lifeline->freed = true;
  lifeline->Release();
}

}  // namespace qm
