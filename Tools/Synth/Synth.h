#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Wave.h"

namespace varnel::synth {

/// The clip's samples: exactly its length, stereo for a song, never at full scale, and the same on every run.
/// The clip must have loaded without errors. Throws std::invalid_argument for a bad pattern or phoneme.
[[nodiscard]] Wave Render(const AudioClip& clip);

} // namespace varnel::synth
