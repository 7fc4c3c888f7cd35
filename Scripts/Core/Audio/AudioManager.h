#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Scripts/Core/Audio/AudioDictionarySO.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"

#include <utility>

namespace varnel {

/// The game's sound service. Channel 1 carries the level's or mission's music, channel 2 what states and skills lay
/// over it. An unknown name or an absent clip plays nothing, and so does a channel that has no source.
class AudioManager : public SerializedSceneSingleton<AudioManager> {
public:
    [[nodiscard]] Handle<AudioDictionarySO> AudioDictionary() const { return _audioDictionary; }
    /// Channel 1, for remembering its clip and volume.
    [[nodiscard]] Handle<AudioSource> BGMSource() const { return _bgmSource; }
    [[nodiscard]] Handle<AudioSource> CutsceneMusicSource() const { return _cutsceneMusicSource; }
    [[nodiscard]] bool IsBGM1Muted() const { return _bgmSource && _bgmSource->mute; }
    [[nodiscard]] bool IsBGM2Muted() const { return _bgmSource2 && _bgmSource2->mute; }

    /// At the channel's present volume.
    void PlayBGM(BGMName bgmName);
    void PlayBGM(Handle<AudioClip> audioClip, float volume);
    /// At the channel's normal volume. Both forms cancel a fade.
    void PlayBGM2(BGMName bgmName) { PlayBGM2(TrackOf(bgmName), m_originalBGM2Volume); }
    void PlayBGM2(Handle<AudioClip> audioClip, float volume);
    void StopBGM2();
    /// Fades out in game time. During another fade it cuts the music at once.
    void StopBGM2(float fadeDuration);
    void MuteBGM1(bool isMute);
    /// `changeActiveState` also switches the channel's object off and on.
    void MuteBGM2(bool isMute, bool changeActiveState);

    /// One-shots; without a point, at the camera.
    void Play(SoundName soundName, std::optional<Vec3> pos = {});
    void Play(const Sound& sound, std::optional<Vec3> pos = {}) { Play(sound.Audio, sound.Volume, std::move(pos)); }
    void Play(Handle<AudioClip> audio, float volume, std::optional<Vec3> pos = {});
    void PlayGruntSound();
    void PlayFastWhoosh();
    void PlayPunchSound();

private:
    void Start() override;
    [[nodiscard]] Handle<AudioClip> TrackOf(BGMName bgmName) const;
    void CancelFade();
    Routine FadeOutBGM2(float duration);

    Handle<AudioDictionarySO> _audioDictionary;
    Handle<AudioSource> _bgmSource;
    Handle<AudioSource> _bgmSource2;
    Handle<AudioSource> _cutsceneMusicSource;
    Handle<SceneObject> m_cam;
    RoutineHandle _currentFadeRoutine;
    float m_originalBGM2Volume = 1;

    VARNEL_CLASS(AudioManager, Component, _audioDictionary, _bgmSource, _bgmSource2, _cutsceneMusicSource)
};

} // namespace varnel
