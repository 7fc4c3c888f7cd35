/*
 * Turns JSON into sweeps and songs, and works out values from them. Reading stores the data first
 * and then checks it, reporting each problem through the reader. A song's sections are completed
 * from their models while it is read, so Length can count a section's chords without following its
 * model.
 */
#include "Engine/Audio/SoundRecipe.h"

namespace varnel {
namespace {

void Inherit(SongSection& section, const SongSection& model) {
    if (section.chords.empty())
        section.chords = model.chords;
    // Patterns are taken part by part, so a section can replace the bass and keep the model's
    // drums.
    for (const auto& [part, pattern] : model.play)
        if (!section.play.Contains(part))
            section.play[part] = pattern;
}

} // namespace

VARNEL_REGISTER(Instrument)

void Sweep::ReadJson(const Json& json, ContentReader& reader) {
    if (json.IsNumber())
        keys = {Vec2(0, json.AsNumber())};
    else
        reader.Read(keys, json);
    // At divides by these values and raises their ratio to a power, which needs them positive.
    if (std::ranges::any_of(keys, [](Vec2 key) { return key.y <= 0; }))
        reader.Error("values must be above 0");
}

float Sweep::At(float time) const {
    // Equal times give equal ratios: from 100 at 0 s to 400 at 1 s, the value at 0.5 s is 100 *
    // 4^0.5 = 200. From the last key on, or with a single key, the last value holds.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].x)
            return keys[i - 1].y * std::pow(keys[i].y / keys[i - 1].y, InverseLerp(keys[i - 1].x, keys[i].x, time));
    return keys.empty() ? 0 : keys.back().y;
}

void Song::ReadJson(const Json& json, ContentReader& reader) {
    reader.ReadRecord(*this, json);
    if (tempo <= 0)
        reader.Error("tempo", "must be above 0");
    for (const auto& [name, part] : parts)
        if (!part.instrument || part.step < 1)
            reader.Error("parts", fmt::format("\"{}\" needs an instrument and a step of at least 1", name));

    // Sections are completed in the map's order, so a model that comes earlier already holds what
    // it took from its own.
    for (auto& [name, section] : sections) {
        if (const SongSection* model = sections.Find(section.like))
            Inherit(section, *model);
        else if (!section.like.empty())
            reader.Error("sections", fmt::format("there is no section \"{}\"", section.like));
        for (const auto& [part, pattern] : section.play)
            if (!parts.Contains(part))
                reader.Error("sections", fmt::format("there is no part \"{}\"", part));
    }
    for (const std::string& name : form)
        if (!sections.Contains(name))
            reader.Error("form", fmt::format("there is no section \"{}\"", name));
}

// Four chords at tempo 120 last 4 * 16 * 0.125 = 8 seconds. A section counts each time the form
// names it.
float Song::Length() const {
    std::size_t bars = 0;
    for (const std::string& name : form)
        if (const SongSection* section = sections.Find(name))
            bars += section->chords.size();
    return static_cast<float>(bars * kSixteenthsPerBar) * SixteenthLength();
}

} // namespace varnel
