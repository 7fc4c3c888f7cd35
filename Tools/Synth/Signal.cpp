/*
 * Mixing, level, filter tuning and reverberation for single channels. The reverberation runs the
 * input through six parallel feedback delays, sums them and sends the sum through three diffusing
 * delays in a row. Each delay is a ring buffer that is read before it is overwritten, so a value
 * comes back exactly `delay` samples later.
 */
#include "Tools/Synth/Signal.h"

#include <algorithm>

namespace varnel::synth {
namespace {

// The tangent in Filter::Tune grows without bound towards half the sample rate, so cutoffs stop
// short of it.
constexpr float kHighestCutoff = 0.45f * kRate;

// Delays in samples, without common factors so that the reflections do not pile up on one pitch.
constexpr std::array<std::size_t, 6> kReflections{1201, 1373, 1543, 1693, 1877, 2039};
constexpr std::array<std::size_t, 3> kDiffusions{557, 337, 131};
// Samples added to every delay for each step of `variant`: 1201 becomes 1247 for variant 1.
constexpr std::size_t kVariantSpread = 46;
constexpr float kAbsorption = 0.35f;
constexpr float kDiffusion = 0.55f;
constexpr float kInaudible = 0.001f;
/// Keeps dying feedback out of the denormal range, where arithmetic is slow.
constexpr float kFloor = 1e-18f;

void AddReflections(Signal& wet, const Signal& dry, std::size_t delay, float seconds) {
    // Chosen so that the feedback reaches a thousandth after `seconds` whatever the delay. A delay
    // of a twentieth of `seconds` gets about 0.71, and 20 rounds of that make 0.001.
    const float feedback = std::pow(kInaudible, TimeOf(delay) / seconds);
    Signal line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        wet[i] += line[at] / kReflections.size();
        // A low-pass inside the loop: high tones lose more in each round than low ones, as they do
        // in a room.
        dulled = line[at] * (1 - kAbsorption) + dulled * kAbsorption;
        line[at] = dry[i] + dulled * feedback + kFloor;
    }
}

// An all-pass: it smears each reflection over time but leaves the balance of frequencies alone.
// For that, both gains must be the same `kDiffusion`.
void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0, at = 0; i < signal.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
        const float delayed = line[at];
        line[at] = signal[i] + delayed * kDiffusion;
        signal[i] = delayed - line[at] * kDiffusion;
    }
}

} // namespace

void MixInto(Signal& mix, std::span<const float> signal, float gain, std::size_t offset) {
    // Growing may move the samples, so the target is taken afterwards, and `signal` must not be a
    // view of `mix`.
    mix.resize(std::max(mix.size(), offset + signal.size()));
    const std::span<float> target(mix.data() + offset, signal.size());
    std::ranges::transform(signal, target, target.begin(),
                           [gain](float added, float present) { return present + added * gain; });
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal)
        sample *= gain;
}

void NormalizePeak(Signal& signal, float peak) {
    float highest = 0;
    for (const float sample : signal)
        highest = std::max(highest, std::abs(sample));
    if (highest > 0)
        Amplify(signal, peak / highest);
}

// Sets only the coefficients and keeps the state, which lets the cutoff move in the middle of a
// signal without a restart.
void Filter::Tune(float cutoff, float resonance) {
    constexpr float kLeastResonance = 0.1f;
    _gain = std::tan(kPi * std::min(cutoff, kHighestCutoff) / kRate);
    _damping = 1 / std::max(resonance, kLeastResonance);
    _scale = 1 / (1 + _gain * (_gain + _damping));
}

Signal Reverberate(Signal dry, float seconds, int variant) {
    const std::size_t spread = kVariantSpread * static_cast<std::size_t>(variant);
    // The added silence gives the tail room to ring out.
    dry.resize(dry.size() + SampleCount(seconds));
    Signal wet(dry.size());
    for (const std::size_t delay : kReflections)
        AddReflections(wet, dry, delay + spread, seconds);
    for (const std::size_t delay : kDiffusions)
        Diffuse(wet, delay + spread);
    return wet;
}

} // namespace varnel::synth
