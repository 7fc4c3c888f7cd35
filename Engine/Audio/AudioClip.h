#pragma once

#include "Engine/Audio/SoundRecipe.h"

#include <filesystem>

namespace varnel {

/// A sound or a piece of music, authored as a recipe under Content/Audio/. The build renders it to a file, which only
/// a game with a sound device reads; a clip defined anywhere else has a length but cannot be heard.
class AudioClip : public Asset {
public:
    std::vector<SoundLayer> layers;
    std::optional<Song> song;
    /// The share of `layers` that is sent into a room.
    float reverb = 0;
    /// The level of the loudest moment, in decibels below full scale.
    float loudness = -14;
    /// What rings on past the end is mixed into the start. Songs always loop.
    bool loops = false;

    /// Seconds.
    [[nodiscard]] float Length() const { return length; }
    /// Where the build puts the samples.
    [[nodiscard]] std::filesystem::path WavePath() const;

    void OnLoaded(ContentReader& reader) override;

private:
    float length = 0;

    VARNEL_CLASS(AudioClip, Asset, length, layers, song, reverb, loudness, loops)
};

} // namespace varnel
