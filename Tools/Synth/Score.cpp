/*
 * Reads the written patterns of a song into timed notes. ReadPart walks the form section by
 * section and keeps the running start; ReadPattern cuts a pattern into signs, repeats it until the
 * section is full and has Strike turn each sign into notes of the chord in force. Whatever cannot
 * be read is thrown as std::invalid_argument from below and gets its section and part named in
 * ReadPart.
 */
#include "Tools/Synth/Score.h"

#include "Engine/Core/Text.h"

namespace varnel::synth {
namespace {

constexpr int kOctave = 12;
constexpr float kSoftHit = 0.45f;

bool IsNoteLetter(char sign) {
    return sign >= 'A' && sign <= 'G';
}

/// "C4", "F#3", "Bb2"
int KeyOf(std::string_view name) {
    // The place of a letter in this string is its distance from C in semitones, blanks standing
    // for the black keys. A is at 9, so "A4" gives 12 * (4 + 1) + 9 = 69.
    constexpr std::string_view kScale = "C D EF G A B";
    // Only a three-letter name can have an accidental. Any other middle letter leaves 0 here, and
    // the length check then refuses the name.
    const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
    if (name.size() != (accidental == 0 ? 2 : 3) || !IsNoteLetter(name.front()) || !std::isdigit(name.back()))
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    return kOctave * (name.back() - '0' + 1) + static_cast<int>(kScale.find(name.front())) + accidental;
}

std::vector<int> KeysOf(std::string_view chord) {
    std::vector<int> keys;
    std::ranges::transform(Split(chord, ' '), std::back_inserter(keys), KeyOf);
    return keys;
}

/// One sign a step. Blanks and bar lines are only for the eye.
std::vector<std::string_view> SignsOf(std::string_view pattern) {
    std::vector<std::string_view> signs;
    while (!pattern.empty()) {
        const bool hasAccidental = pattern.size() > 1 && (pattern[1] == '#' || pattern[1] == 'b');
        // A note takes its letter, an accidental if there is one, and a digit. At the end of the
        // pattern substr gives what is left, so a lone "C" reaches KeyOf and is refused there.
        const std::string_view sign = pattern.substr(0, IsNoteLetter(pattern.front()) ? 2 + hasAccidental : 1);
        if (sign != " " && sign != "|")
            signs.push_back(sign);
        pattern.remove_prefix(sign.size());
    }
    return signs;
}

// Drum signs carry no key. "*" strikes the whole chord, each of four notes at 1 / sqrt(4) = 0.5.
// Digits count chord tones from 1 and go on an octave higher past the last: in a chord of three,
// "4" is the first tone plus 12. "." and "-" add nothing, and anything else must be a note name.
void Strike(std::vector<Note>& notes, std::string_view sign, const std::vector<int>& chord, Note note) {
    const auto add = [&](std::optional<int> key, float velocity) {
        notes.push_back({note.start, note.length, key, velocity});
    };
    const int size = static_cast<int>(chord.size());
    if (sign == "x" || sign == "o")
        add(std::nullopt, sign == "x" ? 1 : kSoftHit);
    else if (sign == "*")
        std::ranges::for_each(chord, [&](int key) { add(key, 1 / std::sqrt(static_cast<float>(size))); });
    else if (const int tone = sign.front() - '1'; tone >= 0 && tone < 9)
        add(chord[tone % size] + kOctave * (tone / size), 1);
    else if (sign != "." && sign != "-")
        add(KeyOf(sign), 1);
}

void ReadPattern(std::vector<Note>& notes, std::string_view pattern, const SongSection& section, int step, int start) {
    const std::vector<std::string_view> signs = SignsOf(pattern);
    const int count = static_cast<int>(signs.size());
    const int length = static_cast<int>(section.chords.size()) * Song::kSixteenthsPerBar;
    if (count == 0)
        return;
    // The pattern has to fit a whole number of times: 8 signs with a step of 2 cover 16
    // sixteenths, which fill a section of 32 but not one of 24.
    if (length % (count * step) != 0)
        throw std::invalid_argument(fmt::format("{} sixteenths do not go into {}", count * step, length));

    for (int time = 0; time < length; time += step) {
        const int at = time / step % count;
        int steps = 1;
        // Each "-" lengthens the sign before it, so "x--." with a step of 2 gives a hit 6 long.
        // The count stops at the end of the pattern; a "-" that opens it does not prolong the
        // previous round.
        while (at + steps < count && signs[at + steps] == "-")
            ++steps;
        Strike(notes, signs[at], KeysOf(section.chords[time / Song::kSixteenthsPerBar]), {start + time, steps * step});
    }
}

} // namespace

std::vector<Note> ReadPart(const Song& song, const std::string& partName) {
    std::vector<Note> notes;
    int start = 0;
    for (const std::string& sectionName : song.form) {
        const SongSection& section = *song.sections.Find(sectionName);
        try {
            if (const std::string* pattern = section.play.Find(partName))
                ReadPattern(notes, *pattern, section, song.parts.Find(partName)->step, start);
        } catch (const std::invalid_argument& failure) {
            throw std::invalid_argument(
                fmt::format("song.sections.{}.play.{}: {}", sectionName, partName, failure.what()));
        }
        // Time moves on even where the part has no pattern, which keeps it in line with the other
        // parts.
        start += static_cast<int>(section.chords.size()) * Song::kSixteenthsPerBar;
    }
    return notes;
}

} // namespace varnel::synth
