/*
 * Renders a clip to finished 16-bit samples. A song gives two channels and an effect one; each is
 * freed of rumble, brought to the exact clip length and measured, and then all are scaled by one
 * gain, bent under the ceiling and interleaved. The noise is seeded from the clip's name, so the
 * same clip renders the same way each time.
 */
#include "Tools/Synth/Synth.h"

#include "Tools/Synth/Band.h"
#include "Tools/Synth/Layers.h"

namespace varnel::synth {
namespace {

constexpr float kRoomSeconds = 1.1f;
constexpr float kLowestFrequency = 24;
constexpr float kLoudnessWindowSeconds = 0.1f;
constexpr float kFadeOutShare = 0.15f;
// Peaks above the knee are bent so that they never pass the ceiling.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.92f;

std::uint64_t SeedOf(std::string_view name) {
    // Each letter is mixed into the result of the ones before it, so the order of the letters
    // matters as well.
    return std::accumulate(name.begin(), name.end(), std::uint64_t{},
                           [](std::uint64_t seed, char letter) { return RandomSource(seed + letter).Bits(); });
}

Signal RenderEffect(const AudioClip& clip, RandomSource& noise) {
    // A frequency of 1 leaves the layers at the pitches they are written with.
    Signal signal = RenderLayers(clip.layers, 1, clip.Length(), noise);
    if (clip.reverb > 0)
        MixInto(signal, Reverberate(signal, kRoomSeconds), clip.reverb);
    return signal;
}

void RemoveRumble(Signal& signal) {
    Filter filter;
    // A resonance of sqrt(0.5) is the sharpest that adds no bump above the cutoff.
    filter.Tune(kLowestFrequency, std::sqrt(0.5f));
    for (float& sample : signal)
        sample = filter.Process(sample).high;
}

// What rings on past the end is added to the beginning, as it would sound in the next round: with
// a length of 100, sample 250 lands on 50. A signal that is too short is filled up with silence.
void WrapAround(Signal& signal, std::size_t length) {
    for (std::size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

void FadeOutAt(Signal& signal, std::size_t length) {
    signal.resize(length);
    // Counted from the end, so the last sample is exactly 0. A clip of 2 seconds fades over its
    // last 0.3.
    for (std::size_t i = 0; i < length; ++i)
        signal[i] *= SmoothStep(Progress(TimeOf(length - 1 - i), TimeOf(length) * kFadeOutShare));
}

/// The root mean square of the loudest stretch.
float Loudness(const Signal& signal) {
    const std::size_t window = std::min(SampleCount(kLoudnessWindowSeconds), signal.size());
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // A running sum: the new sample enters and the one that leaves the window is taken out,
        // which saves summing every window anew. Doubles keep the rounding errors small.
        energy += Square(signal[i]) - (i < window ? 0.0 : Square(signal[i - window]));
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

std::int16_t Quantize(float sample) {
    // The bend starts with a slope of 1, so there is no corner at the knee. A sample of 1 exceeds
    // it by 0.4 and comes out at about 0.87.
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0)
        sample = Sign(sample) * (kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)));
    return static_cast<std::int16_t>(RoundToInt(sample * std::numeric_limits<std::int16_t>::max()));
}

} // namespace

Wave Render(const AudioClip& clip) {
    RandomSource noise(SeedOf(clip.Name()));
    std::vector<Signal> channels =
        clip.song ? Perform(*clip.song, noise) : std::vector<Signal>{RenderEffect(clip, noise)};
    // At least one sample, as WrapAround and Loudness divide by lengths that follow from it.
    const std::size_t length = std::max<std::size_t>(SampleCount(clip.Length()), 1);

    float loudness = 0;
    for (Signal& channel : channels) {
        // Filtering comes before the cut so that the tail is filtered as well, and measuring comes
        // last so that it sees what will be heard.
        RemoveRumble(channel);
        (clip.loops ? WrapAround : FadeOutAt)(channel, length);
        loudness = std::max(loudness, Loudness(channel));
    }
    // The loudness is in decibels: -20 aims at a root mean square of 0.1. The louder channel sets
    // the gain for both, which keeps the stereo balance, and silence gets 0 instead of a division
    // by zero.
    const float gain = loudness > 0 ? std::pow(10.0f, clip.loudness / 20) / loudness : 0;

    Wave wave{static_cast<int>(channels.size())};
    wave.samples.reserve(length * channels.size());
    for (std::size_t i = 0; i < length; ++i)
        for (const Signal& channel : channels)
            wave.samples.push_back(Quantize(channel[i] * gain));
    return wave;
}

} // namespace varnel::synth
