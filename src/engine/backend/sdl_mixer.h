#pragma once

#include <memory>

#include "engine/services/audio.h"

namespace qm {

/// The machine's sound device; a silent mixer when there is none.
std::unique_ptr<Mixer> OpenSoundDevice();

}  // namespace qm
