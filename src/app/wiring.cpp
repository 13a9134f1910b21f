#include "app/wiring.h"

namespace qm {

void ConnectFeatures() {}

}  // namespace qm
