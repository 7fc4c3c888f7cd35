/*
 * Ties a component to at most one tracked voice in the AudioSystem. Playing replaces that voice,
 * LateUpdate rewrites it from the current fields, and disabling a loop saves its time so that
 * enabling resumes there.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Scene/SceneObject.h"

namespace varnel {

VARNEL_REGISTER(AudioSource)

void AudioSource::SetClip(Handle<AudioClip> newClip) {
    if (std::exchange(clip, newClip) != newClip)
        Stop();
}

void AudioSource::PlayFrom(float seconds) {
    Stop();
    // Not IsActiveAndEnabled: a sibling's Awake may play a source that has yet to wake.
    if (IsEnabled() && Owner().IsActiveInHierarchy())
        _voice = Audio().Play(VoiceAt(seconds));
    else if (loop)
        _resumeTime = seconds;
}

void AudioSource::Stop() {
    Audio().Stop(_voice);
    _resumeTime.reset();
}

float AudioSource::PlaybackTime() const {
    const Voice* voice = Audio().Find(_voice);
    return voice ? voice->time : 0;
}

void AudioSource::PlayOneShot(Handle<AudioClip> shot, float volumeScale) const {
    const Voice own = VoiceAt(0);
    // The id is dropped, so Stop and LateUpdate do not reach a one-shot; it keeps the volume and
    // place it started with.
    Audio().Play({shot, own.volume * volumeScale, false, own.position});
}

void AudioSource::OnEnable() {
    if (_resumeTime || playOnAwake)
        PlayFrom(_resumeTime.value_or(0));
}

void AudioSource::OnDisable() {
    if (loop && IsPlaying())
        _resumeTime = PlaybackTime();
    // Not this class's own Stop, which would clear the resume time just saved.
    Audio().Stop(_voice);
}

void AudioSource::LateUpdate() {
    if (Voice* voice = Audio().Find(_voice))
        *voice = VoiceAt(voice->time);
}

Voice AudioSource::VoiceAt(float time) const {
    return {clip, mute ? 0 : volume, loop, spatial ? std::optional(Owner().Position()) : std::nullopt, time};
}

} // namespace varnel
