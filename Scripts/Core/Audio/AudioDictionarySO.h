/*
 * Holds clips and volumes by sound name, music name and text id, and offers calls that play from
 * them. AudioManager looks up the two name tables itself, while PlaySoundByID reads AudiosByID.
 * The grunt and punch lists hold names only, so their clips and volumes come from AudioDictionary
 * once AudioManager resolves the name.
 */
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Scripts/Core/Audio/SoundName.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

struct Sound {
    Handle<AudioClip> Audio;
    float Volume = 1;

    void PlaySound(Vec3 position) const;
    void PlaySound(const SceneObject& transform) const { PlaySound(transform.Position()); }

    VARNEL_RECORD(Sound, Audio, Volume)
};

/// Variants that play in turn.
struct Sounds {
    // Place of the variant that plays next; TakeTurn advances it and wraps it at the end of the
    // list.
    int Index = 0;
    std::vector<SoundName> SoundNames;

    VARNEL_RECORD(Sounds, Index, SoundNames)
};

/// Clips that play in turn.
struct Audios {
    float Volume = 1;
    std::vector<Handle<AudioClip>> AudioClips;
    int Index = 0;

    VARNEL_RECORD(Audios, Volume, AudioClips, Index)
};

/// The game's sound tables. What they lack plays nothing. A sound without a point plays at the camera.
class AudioDictionarySO : public Asset {
public:
    OrderedMap<SoundName, Sound> AudioDictionary;
    OrderedMap<BGMName, Sound> BGMDictionary;
    OrderedMap<std::string, Audios> AudiosByID;

    // Not const, because each play moves the entry's Index on.
    void PlaySoundByID(std::string_view id, const std::optional<Vec3>& pos = {});
    void PlayGruntSound() { PlayNextAtPlayer(grountSounds); }
    void PlayPunchSound() { PlayNextAtPlayer(punchSounds); }
    void PlayFastWhoosh() const;
    void PlayWindSound() const;
    void PlayFastFootstepSound(const std::optional<Vec3>& pos = {}) { PlaySoundByID("footsteps_fast", pos); }
    void PlayModerateFootstepSound(const std::optional<Vec3>& pos = {}) { PlaySoundByID("footsteps_moderate", pos); }
    // Shares the clips of the fast footsteps and their turn: with two clips, a fast step that
    // plays the first leaves the second to the next metal step.
    void PlayMetalFootstepSound(const std::optional<Vec3>& pos = {}) { PlayFastFootstepSound(pos); }

private:
    void PlayNextAtPlayer(Sounds& sounds) const;

    Handle<TransformVariable> _mainCameraVariable;
    Handle<TransformVariable> _playerVariable;
    Sounds grountSounds{.SoundNames = {SoundName::Grunt1, SoundName::Grunt2}};
    Sounds punchSounds{.SoundNames = {SoundName::Punch1, SoundName::Punch2}};

    VARNEL_CLASS(AudioDictionarySO, Asset, AudioDictionary, BGMDictionary, AudiosByID, _mainCameraVariable,
                 _playerVariable, grountSounds, punchSounds)
};

} // namespace varnel
