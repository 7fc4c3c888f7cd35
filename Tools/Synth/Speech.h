#pragma once

#include "Engine/Math/RandomSource.h"
#include "Tools/Synth/Signal.h"

namespace varnel::synth {

/// Shapes `buzz`, the vocal cords, into the phonemes, which share its first `spokenSamples` by their natural lengths.
/// "AA:2" lasts twice as long as "AA". Throws std::invalid_argument for an unknown phoneme.
[[nodiscard]] Signal Speak(std::string_view phonemes, const Signal& buzz, std::size_t spokenSamples, float throat,
                           RandomSource& noise);

} // namespace varnel::synth
