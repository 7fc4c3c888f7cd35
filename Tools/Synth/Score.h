#pragma once

#include "Engine/Audio/SoundRecipe.h"

namespace varnel::synth {

struct Note {
    /// Sixteenths; `start` counts from the beginning of the song.
    int start = 0;
    int length = 0;
    /// Semitones, 69 being A4; empty for a drum hit.
    std::optional<int> key;
    float velocity = 1;
};

/// Everything one part plays. Throws std::invalid_argument, naming section and part, for a pattern that cannot be
/// read or does not fill its section evenly.
[[nodiscard]] std::vector<Note> ReadPart(const Song& song, const std::string& partName);

} // namespace varnel::synth
