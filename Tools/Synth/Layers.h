#pragma once

#include "Engine/Audio/SoundRecipe.h"
#include "Engine/Math/RandomSource.h"
#include "Tools/Synth/Signal.h"

namespace varnel::synth {

/// The layers sounding together, their pitches multiplied by `frequency`, with their releases after `seconds`.
[[nodiscard]] Signal RenderLayers(std::span<const SoundLayer> layers, float frequency, float seconds,
                                  RandomSource& noise);

} // namespace varnel::synth
