#pragma once

#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Math/RandomSource.h"
#include "Tools/Synth/Signal.h"

namespace varnel::synth {

/// The left and right channels of the song played once, with all that rings on after its last bar.
[[nodiscard]] std::vector<Signal> Perform(const Song& song, RandomSource& noise);

} // namespace varnel::synth
