/*
 * Turns a buzz and some noise into speech. Pronounce looks the phonemes up in a table of gestures,
 * GestureAt finds the one due at a given moment, and VocalTract glides towards it once a block
 * while filtering every sample. Buzz and breath go through a row of resonances; hiss takes a path
 * of its own through a single filter. Speak levels the two paths separately and adds them.
 */
#include "Tools/Synth/Speech.h"

#include "Engine/Core/Text.h"

#include <algorithm>
#include <ranges>

namespace varnel::synth {
namespace {

/// A position of the mouth and what sounds through it. A phoneme is one row, or several in a row.
struct Gesture {
    std::string_view phoneme;
    // Only the proportions count in the end, as the whole row of gestures is fitted to the spoken
    // time.
    float milliseconds = 0;
    /// Zero takes those of the next gesture.
    Vec3 formants;
    // Level of the buzz in the resonances.
    float voice = 0;
    // Level of the noise sent through the same resonances.
    float breath = 0;
    // Level of the noise that bypasses the resonances and is filtered around `hissCentre` instead.
    float hiss = 0;
    float hissCentre = 3000;
};

// A man's raised voice, with the jaw further open than in talk.
const std::vector<Gesture> kGestures{
    {"AA", 150, {780, 1180, 2550}, 1},
    {"AE", 150, {740, 1700, 2480}, 1},
    {"AH", 110, {660, 1220, 2550}, 1},
    {"AX", 60, {540, 1400, 2500}, 0.7f},
    {"EH", 120, {600, 1800, 2550}, 1},
    {"IH", 85, {440, 1900, 2600}, 0.9f},
    {"IY", 110, {320, 2200, 2950}, 0.8f},
    {"UH", 100, {470, 1050, 2350}, 0.9f},
    {"UW", 110, {340, 850, 2250}, 0.8f},
    {"EY", 85, {540, 1850, 2550}, 1},
    {"EY", 50, {380, 2150, 2700}, 0.9f},
    {"AW", 150, {790, 1400, 2500}, 1},
    {"AW", 100, {500, 920, 2350}, 0.9f},
    {"M", 80, {260, 1000, 2200}, 0.4f},
    {"N", 90, {260, 1500, 2600}, 0.4f},
    {"HH", 60, {}, 0, 1},
    {"F", 90, {340, 1100, 2100}, 0, 0.2f, 0.3f, 5000},
    {"T", 45, {400, 1700, 2650}},
    {"T", 18, {400, 1700, 2650}, 0, 0, 1, 4300},
    {"T", 35, {}, 0, 0.9f, 0.15f, 4000},
    {"K", 55, {320, 2000, 2500}},
    {"K", 22, {320, 2000, 2500}, 0, 0.3f, 1, 2200},
    {"K", 20, {}, 0, 0.8f},
    {"D", 45, {220, 1700, 2650}, 0.12f},
    {"D", 12, {300, 1700, 2650}, 0.4f, 0, 0.7f, 3800},
    {"G", 45, {220, 2100, 2600}, 0.12f},
    {"G", 18, {280, 2100, 2600}, 0.4f, 0, 0.8f, 2300},
    {"_", 50, {}},
};

// In hertz, one for each resonance. A centre divided by its bandwidth gives the sharpness: 780 /
// 90 is about 8.7.
constexpr std::array<float, 5> kBandwidths{90, 110, 160, 240, 300};
// The two upper resonances do not follow the gestures; only the throat factor shifts them.
constexpr float kFourthFormant = 3400;
constexpr float kFifthFormant = 4300;
constexpr float kTongueSeconds = 0.018f;
constexpr float kLungSeconds = 0.005f;
constexpr float kBreathLevel = 0.16f;
constexpr float kBreathInVoice = 0.15f;
constexpr float kHissLevel = 0.4f;
constexpr float kHissResonance = 2.5f;

std::vector<Gesture> Pronounce(std::string_view phonemes) {
    std::vector<Gesture> gestures;
    for (const std::string_view word : Split(phonemes, ' ')) {
        const std::vector<std::string_view> pieces = Split(word, ':');
        // A stretch that is no number becomes 0 and is refused by the check below, which is
        // written as a negation so that NaN fails too.
        const float stretch = pieces.size() > 1 ? ParseNumber<float>(pieces[1]).value_or(0) : 1;
        if (!(stretch > 0) || std::ranges::count(kGestures, pieces[0], &Gesture::phoneme) == 0)
            throw std::invalid_argument(fmt::format("there is no phoneme \"{}\"", word));
        // Rows are copied in table order, so "T" yields its closure, burst and breath one after
        // another, each stretched alike.
        for (const Gesture& gesture : kGestures)
            if (gesture.phoneme == pieces[0])
                gestures.emplace_back(gesture).milliseconds *= stretch;
    }

    // Gestures without a shape at the very end have no next one to borrow from. They take the last
    // shape before them, or that of the first table row if there is none at all.
    const auto lastShaped = std::ranges::find_if(std::ranges::reverse_view(gestures),
                                                 [](const Gesture& gesture) { return gesture.formants != kZero; });
    Vec3 next = lastShaped == gestures.rend() ? kGestures.front().formants : lastShaped->formants;
    // Going backwards, `next` always holds the shape that follows: in "HH AA" the HH is breathed
    // through the mouth of the AA.
    for (Gesture& gesture : gestures | std::views::reverse)
        next = gesture.formants = gesture.formants == kZero ? next : gesture.formants;
    return gestures;
}

/// The last one holds beyond the end.
const Gesture& GestureAt(const std::vector<Gesture>& gestures, float progress) {
    float total = 0;
    for (const Gesture& gesture : gestures)
        total += gesture.milliseconds;
    // "AA M" lasts 150 + 80 = 230. At a progress of 0.5 that leaves 115, which falls in AA; at 0.7
    // it leaves 161, which falls in M.
    float left = progress * total;
    for (const Gesture& gesture : gestures) {
        left -= gesture.milliseconds;
        if (left < 0)
            return gesture;
    }
    return gestures.back();
}

/// Five resonances in a row, which glide from one gesture to the next.
class VocalTract {
public:
    // The mouth starts in its first shape, but all levels start at 0, so the voice swells in
    // without a click.
    VocalTract(Vec3 formants, float throat) : _now{.formants = formants}, _throat(throat) {}

    // Must be called once every kBlock samples, because the shares below are worked out for that
    // time.
    void MoveTowards(const Gesture& target) {
        const float lungs = TimeOf(kBlock) / kLungSeconds;
        // Each call covers a fixed share of the remaining way, fast at first and then slower. The
        // levels below use a time 3.6 times shorter, so sounds start and stop quicker than the
        // mouth moves.
        _now.formants = Lerp(_now.formants, target.formants, TimeOf(kBlock) / kTongueSeconds);
        _now.voice = Lerp(_now.voice, target.voice, lungs);
        // A voice always carries some air: a gesture with voice 1 and no breath of its own aims at
        // 0.15.
        _now.breath = Lerp(_now.breath, target.breath + target.voice * kBreathInVoice, lungs);
        _now.hiss = Lerp(_now.hiss, target.hiss, lungs);

        const std::array centres{_now.formants.x, _now.formants.y, _now.formants.z, kFourthFormant, kFifthFormant};
        for (std::size_t i = 0; i < centres.size(); ++i)
            _resonances[i].Tune(centres[i] * _throat, centres[i] / kBandwidths[i]);
        // A hiss that is dying away keeps its colour instead of jumping to the centre of a gesture
        // that has none. The second condition tunes the filter at the start, before any hiss has
        // sounded.
        if (target.hiss > 0 || _now.hiss == 0)
            _teeth.Tune(target.hissCentre * _throat, kHissResonance);
    }

    float Resonate(float buzz, float air) {
        float sound = buzz * _now.voice + air * _now.breath * kBreathLevel;
        // Each resonance feeds the next. The low output lets through what lies below its centre,
        // so the higher formants still get their share.
        for (Filter& resonance : _resonances)
            sound = resonance.Process(sound).low;
        return sound;
    }

    float Hiss(float air) { return _teeth.Process(air * _now.hiss).band; }

private:
    Gesture _now;
    float _throat;
    std::array<Filter, kBandwidths.size()> _resonances;
    Filter _teeth;
};

} // namespace

Signal Speak(std::string_view phonemes, const Signal& buzz, std::size_t spokenSamples, float throat,
             RandomSource& noise) {
    const std::vector<Gesture> gestures = Pronounce(phonemes);
    VocalTract tract(gestures.front().formants, throat);
    Signal speech(buzz.size());
    Signal hiss(buzz.size());
    for (std::size_t i = 0; i < buzz.size(); ++i) {
        // Past `spokenSamples`, while the sound is being released, the last gesture stays in
        // place.
        if (i % kBlock == 0)
            tract.MoveTowards(GestureAt(gestures, Progress(TimeOf(i), TimeOf(spokenSamples))));
        // Buzz and hiss get separate draws, so their noises are unrelated.
        speech[i] = tract.Resonate(buzz[i], noise.Range(-1, 1));
        hiss[i] = tract.Hiss(noise.Range(-1, 1));
    }
    // The resonances change the level a lot from vowel to vowel. Levelled apart, the loudest hiss
    // stands at 0.4 of the loudest voiced sound, whatever the phonemes.
    NormalizePeak(speech, 1);
    NormalizePeak(hiss, kHissLevel);
    MixInto(speech, hiss, 1);
    return speech;
}

} // namespace varnel::synth
