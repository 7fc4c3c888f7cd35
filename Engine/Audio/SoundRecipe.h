#pragma once

#include "Engine/Assets/Asset.h"

// What the build makes sounds from; docs/audio.md explains how to write it. Times are seconds, frequencies hertz.
namespace varnel {

VARNEL_DEFINE_ENUM(Waveform, Sine, Triangle, Saw, Square, Noise)

/// A positive value that glides evenly in octaves. In content: a number, or [[time, value], ...].
struct Sweep {
    std::vector<Vec2> keys;

    void ReadJson(const Json& json, ContentReader& reader);
    /// 0 without keys.
    [[nodiscard]] float At(float time) const;

    VARNEL_RECORD(Sweep, keys)
};

/// One oscillator or speaking voice, through filters and an envelope.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    /// Phonemes, spoken over `hold` in place of the wave.
    std::string say;
    /// Scales the formants of speech: below 1 is a bigger speaker.
    float throat = 1;
    /// Hertz; in a pitched instrument, a multiple of the note.
    Sweep pitch;
    /// Semitones to either side at which two more copies of the wave sound.
    float detune = 0;
    Vec2 vibrato; ///< Hertz and semitones.
    Vec2 tremolo; ///< Hertz and depth in 0..1.
    Vec2 fm;      ///< The modulator's frequency ratio and index; the index follows the envelope.
    Sweep lowPass;
    Sweep highPass;
    Sweep bandPass;
    float resonance = 0.7f;
    float drive = 0;

    float start = 0;
    float attack = 0.002f;
    /// The time in which the level falls a factor e towards `sustain`; 0 keeps it up.
    float decay = 0;
    float sustain = 0;
    /// Until the release begins; 0 for as long as the note or clip.
    float hold = 0;
    float release = 0.02f;
    /// The layer's peak.
    float volume = 1;

    VARNEL_RECORD(SoundLayer, wave, say, throat, pitch, detune, vibrato, tremolo, fm, lowPass, highPass, bandPass,
                  resonance, drive, start, attack, decay, sustain, hold, release, volume)
};

class Instrument : public Asset {
public:
    std::vector<SoundLayer> layers;

    VARNEL_CLASS(Instrument, Asset, layers)
};

struct SongPart {
    Handle<Instrument> instrument;
    /// Sixteenths that one sign of its patterns lasts.
    int step = 1;
    int octave = 0;
    float volume = 1;
    float pan = 0;
    float reverb = 0;
    float echo = 0;

    VARNEL_RECORD(SongPart, instrument, step, octave, volume, pan, reverb, echo)
};

struct SongSection {
    /// An earlier section whose chords and patterns hold where this one gives none.
    std::string like;
    /// One a bar, such as "E3 G3 B3".
    std::vector<std::string> chords;
    /// Patterns by part, repeated to fill the section.
    OrderedMap<std::string, std::string> play;

    VARNEL_RECORD(SongSection, like, chords, play)
};

/// Music in four-four time.
struct Song {
    static constexpr int kSixteenthsPerBar = 16;

    float tempo = 120;
    OrderedMap<std::string, SongPart> parts;
    OrderedMap<std::string, SongSection> sections;
    /// The sections in playing order.
    std::vector<std::string> form;

    /// Fills in what sections take from others, and reports names that refer to nothing.
    void ReadJson(const Json& json, ContentReader& reader);
    [[nodiscard]] float SixteenthLength() const { return 15 / tempo; }
    [[nodiscard]] float Length() const;

    VARNEL_RECORD(Song, tempo, parts, sections, form)
};

} // namespace varnel
