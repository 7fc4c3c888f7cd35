#pragma once

#include "Engine/Audio/Wave.h"
#include "Engine/Math/Scalar.h"

#include <span>

namespace varnel::synth {

/// One channel.
using Signal = std::vector<float>;

inline constexpr float kRate = Wave::kSampleRate;
/// Pitches, cutoffs and formants move once in this many samples.
inline constexpr std::size_t kBlock = 32;

[[nodiscard]] inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * kRate);
}
[[nodiscard]] inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / kRate;
}
[[nodiscard]] inline float Semitones(float count) {
    return std::exp2(count / 12);
}

/// `mix` grows as needed.
void MixInto(Signal& mix, std::span<const float> signal, float gain, std::size_t offset = 0);
void Amplify(Signal& signal, float gain);
/// Silence stays silence.
void NormalizePeak(Signal& signal, float peak);

/// A two-pole state-variable filter, stable while its cutoff moves.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float cutoff, float resonance);

    Output Process(float input) {
        const float high = (input - (_damping + _gain) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, band, high};
    }

private:
    float _gain = 0, _damping = 1, _scale = 1;
    float _band = 0, _low = 0;
};

/// Only the reflections, longer than `dry` by their tail. Rooms of different `variant` sound alike but uncorrelated.
[[nodiscard]] Signal Reverberate(Signal dry, float seconds, int variant = 0);

} // namespace varnel::synth
