/*
 * Plays a song into a left and a right signal. Perform renders each part into a mono track,
 * spreads it over both sides by its pan and adds a share to two common sends. Hall and echo are
 * worked out from those sends after the last part, so one of each serves the whole band.
 */
#include "Tools/Synth/Band.h"

#include "Tools/Synth/Layers.h"
#include "Tools/Synth/Score.h"

namespace varnel::synth {
namespace {

constexpr int kA4Key = 69;
constexpr float kA4Frequency = 440;
/// The share of its written length that a note is held, so that repeated notes come apart.
constexpr float kArticulation = 0.9f;
constexpr float kHallSeconds = 1.8f;
constexpr int kEchoSixteenths = 3;
constexpr int kEchoCount = 4;
constexpr float kEchoFall = 0.5f;

Signal PlayPart(const Song& song, const std::string& name, const SongPart& part, RandomSource& noise) {
    // A part repeats a few notes many times; rendering each once keeps the build quick.
    std::map<std::pair<std::optional<int>, int>, Signal> rendered;
    Signal track;
    for (const Note& note : ReadPart(song, name)) {
        Signal& sound = rendered[{note.key, note.length}];
        if (sound.empty()) {
            // Key 69 at octave 0 gives 440 Hz and key 81 gives 880. A drum hit has no key and gets
            // 1, which leaves its layers at their own pitches.
            const float frequency =
                note.key ? std::ldexp(kA4Frequency, part.octave) * Semitones(*note.key - kA4Key) : 1;
            sound = RenderLayers(part.instrument->layers, frequency,
                                 note.length * song.SixteenthLength() * kArticulation, noise);
        }
        MixInto(track, sound, note.velocity * part.volume, SampleCount(note.start * song.SixteenthLength()));
    }
    return track;
}

} // namespace

std::vector<Signal> Perform(const Song& song, RandomSource& noise) {
    std::vector<Signal> sides(2);
    Signal toHall;
    Signal toEcho;
    for (const auto& [name, part] : song.parts) {
        const Signal track = PlayPart(song, name, part, noise);
        // The roots hold the power steady: a pan of 0 gives gains of 1 and 1, a pan of 1 gives 0
        // and 1.41, and the squares add up to 2 both times.
        MixInto(sides[0], track, std::sqrt(Clamp(1 - part.pan, 0, 2)));
        MixInto(sides[1], track, std::sqrt(Clamp(1 + part.pan, 0, 2)));
        if (part.reverb > 0)
            MixInto(toHall, track, part.reverb);
        if (part.echo > 0)
            MixInto(toEcho, track, part.echo);
    }

    // Gains of 1, 0.5, 0.25 and 0.125 at 3, 6, 9 and 12 sixteenths, left side first.
    for (int echo = 0; echo < kEchoCount; ++echo)
        MixInto(sides[echo % 2], toEcho, std::pow(kEchoFall, echo),
                SampleCount((echo + 1) * kEchoSixteenths * song.SixteenthLength()));
    for (int side = 0; side < 2; ++side)
        MixInto(sides[side], Reverberate(toHall, kHallSeconds, side), 1);
    return sides;
}

} // namespace varnel::synth
