#pragma once

#include "Engine/Audio/Audio.h"

namespace varnel {

/// Plays one clip at a time. It is silent while disabled; a loop that was playing then goes on when it is enabled.
class AudioSource : public Component {
public:
    /// 0..1
    float volume = 1;
    bool mute = false;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnAwake = false;
    /// Heard from its object's place, and not the same everywhere.
    bool spatial = false;

    [[nodiscard]] Handle<AudioClip> Clip() const { return clip; }
    /// Another clip stops what is playing.
    void SetClip(Handle<AudioClip> newClip);

    /// From the start, or from that many seconds in.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return Audio().Find(_voice) != nullptr; }
    /// Seconds into the clip; 0 when not playing.
    [[nodiscard]] float PlaybackTime() const;

    /// Plays over the source's own clip, and to its end.
    void PlayOneShot(Handle<AudioClip> shot, float volumeScale = 1) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    [[nodiscard]] Voice VoiceAt(float time) const;

    Handle<AudioClip> clip;
    VoiceId _voice{};
    std::optional<float> _resumeTime;

    VARNEL_CLASS(AudioSource, Component, clip, volume, mute, loop, playOnAwake, spatial, Play, Stop)
};

} // namespace varnel
