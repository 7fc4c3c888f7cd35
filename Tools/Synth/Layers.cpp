/*
 * Builds one sound out of layers. For each layer an envelope fixes the length, oscillators fill
 * it, and speech, filters, envelope with tremolo, saturation and volume follow in that order
 * before the result is mixed in at the layer's start. Pitch and cutoff move once a block, while
 * the envelope and the waves are worked out for each sample. The oscillators and the speech draw
 * from one shared noise source, so the order of the calls decides what is heard.
 */
#include "Tools/Synth/Layers.h"

#include "Tools/Synth/Speech.h"

namespace varnel::synth {
namespace {

constexpr float kTurn = 2 * kPi;
/// No throat holds a pitch; without this a voice sounds like a buzzer.
constexpr float kVoiceJitterSemitones = 0.9f;

// `x` is the rate in cycles per second and `y` the depth, in whatever unit the caller adds it to.
float Wobble(Vec2 rateAndDepth, float time) {
    return rateAndDepth.y == 0 ? 0 : rateAndDepth.y * std::sin(kTurn * rateAndDepth.x * time);
}

float Fraction(float value) {
    return value - std::floor(value);
}

/// A sawtooth with its jump rounded off, which would otherwise alias.
float Sawtooth(float phase, float step) {
    // Just after the jump the curve starts at -1 + 1 = 0, and just before it ends at 1 - 1 = 0, so
    // both sides meet in the middle within one step.
    if (phase < step)
        return 2 * phase - 1 + Square(phase / step - 1);
    if (phase > 1 - step)
        return 2 * phase - 1 - Square((phase - 1) / step + 1);
    return 2 * phase - 1;
}

float WaveAt(Waveform wave, float phase, float step, RandomSource& noise) {
    switch (wave) {
    case Waveform::Sine: return std::sin(kTurn * phase);
    // The quarter turn makes the wave start at 0 and rise like the sine: phase 0.25 gives 1 and
    // phase 0.75 gives -1.
    case Waveform::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
    case Waveform::Saw: return Sawtooth(phase, step);
    // Two sawtooths half a turn apart cancel each other's slope, which leaves a square with both
    // edges rounded: phase 0.25 gives -0.5 - 0.5 = -1.
    case Waveform::Square: return Sawtooth(phase, step) - Sawtooth(Fraction(phase + 0.5f), step);
    case Waveform::Noise: return noise.Range(-1, 1);
    }
    return 0;
}

Signal Envelope(const SoundLayer& layer, float hold) {
    Signal envelope(SampleCount(hold + layer.release));
    // The distance to the sustain level shrinks to 1/e of itself in `decay` seconds. Without a
    // decay the factor is 1, so the body stays at 1 and `sustain` has no effect.
    const float fall = layer.decay > 0 ? std::exp(-TimeOf(1) / layer.decay) : 1;
    float body = 1;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        const float time = TimeOf(i);
        if (time > layer.attack)
            body = layer.sustain + (body - layer.sustain) * fall;
        const float released = time > hold ? Progress(time - hold, layer.release) : 0;
        // Sine-shaped ramps, so that a loop's release and attack cross at an even loudness.
        const float ramp = Progress(time, layer.attack) * (1 - released);
        envelope[i] = body * (ramp < 1 ? std::sin(ramp * kPi / 2) : 1);
    }
    return envelope;
}

void AddOscillator(Signal& signal, const SoundLayer& layer, float frequency, float phase, const Signal& envelope,
                   RandomSource& noise) {
    const bool speaks = !layer.say.empty();
    float step = 0;
    float modulator = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Pitch is held for a whole block. The jitter of a voice is drawn here too, once a block,
        // so the block size also sets how fast the voice trembles.
        if (i % kBlock == 0) {
            const float bend =
                Wobble(layer.vibrato, TimeOf(i)) + (speaks ? noise.Range(-1, 1) * kVoiceJitterSemitones : 0);
            step = frequency * (layer.pitch.keys.empty() ? 1 : layer.pitch.At(TimeOf(i))) * Semitones(bend) / kRate;
        }
        // Divided by a full turn because phases count turns, not radians. Following the envelope,
        // the modulation weakens as the note fades.
        const float push = layer.fm.y == 0 ? 0 : layer.fm.y * envelope[i] * std::sin(kTurn * modulator) / kTurn;
        signal[i] += WaveAt(speaks ? Waveform::Saw : layer.wave, Fraction(phase + push), step, noise);
        phase = Fraction(phase + step);
        modulator = Fraction(modulator + step * layer.fm.x);
    }
}

// `tap` picks which output of the filter is kept. A sweep without keys means no filter, and the
// signal passes unchanged.
void ApplyFilter(Signal& signal, const Sweep& cutoff, float resonance, float Filter::Output::* tap) {
    if (cutoff.keys.empty())
        return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kBlock == 0)
            filter.Tune(cutoff.At(TimeOf(i)), resonance);
        signal[i] = filter.Process(signal[i]).*tap;
    }
}

void Saturate(Signal& signal, float drive) {
    if (drive <= 0)
        return;
    // Setting the peak first makes `drive` mean the same for any input level: a drive of 2 bends
    // the peak to tanh(2), about 0.96.
    NormalizePeak(signal, drive);
    for (float& sample : signal)
        sample = std::tanh(sample);
}

Signal RenderLayer(const SoundLayer& layer, float frequency, float hold, RandomSource& noise) {
    const Signal envelope = Envelope(layer, hold);
    Signal signal(envelope.size());
    AddOscillator(signal, layer, frequency, 0, envelope, noise);
    // The detuned pair starts at random phases, so the three oscillators do not all begin in step.
    if (layer.detune != 0)
        for (const float semitones : {-layer.detune, layer.detune})
            AddOscillator(signal, layer, frequency * Semitones(semitones), noise.Value(), envelope, noise);
    if (!layer.say.empty())
        signal = Speak(layer.say, signal, SampleCount(hold), layer.throat, noise);

    ApplyFilter(signal, layer.highPass, layer.resonance, &Filter::Output::high);
    ApplyFilter(signal, layer.bandPass, layer.resonance, &Filter::Output::band);
    ApplyFilter(signal, layer.lowPass, layer.resonance, &Filter::Output::low);
    // The envelope comes after the filters, so their ringing is silenced with the note, and before
    // the saturation, so loud moments distort more than quiet ones.
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] *= envelope[i] * (1 + Wobble(layer.tremolo, TimeOf(i)));
    Saturate(signal, layer.drive);
    NormalizePeak(signal, layer.volume);
    return signal;
}

} // namespace

Signal RenderLayers(std::span<const SoundLayer> layers, float frequency, float seconds, RandomSource& noise) {
    Signal mix;
    for (const SoundLayer& layer : layers) {
        // A layer without its own hold is released together with the others: with `seconds` at 2
        // and a start of 0.5 it holds for 1.5.
        const float hold = layer.hold > 0 ? layer.hold : seconds - layer.start;
        MixInto(mix, RenderLayer(layer, frequency, hold, noise), 1, SampleCount(layer.start));
    }
    return mix;
}

} // namespace varnel::synth
