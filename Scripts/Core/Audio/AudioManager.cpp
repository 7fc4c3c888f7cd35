/*
 * Plays music on two channels and one-shot sounds at a point. Names are resolved through
 * _audioDictionary and end in the overloads that take a clip. Grunts, whooshes and punches go to
 * the dictionary, which picks a name and comes back through Play. At most one fade runs on channel
 * 2, since new music and new fades there cancel the running one first.
 */
#include "Scripts/Core/Audio/AudioManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"

#include <utility>

namespace varnel {
namespace {

void PlayOn(AudioSource& channel, Handle<AudioClip> clip, float volume) {
    channel.SetClip(clip);
    channel.volume = volume;
    channel.Play();
}

} // namespace

VARNEL_REGISTER(AudioManager)

void AudioManager::Start() {
    m_cam = Audio().Listener();
    // Taken before any fade can lower it; named tracks on channel 2 start at this volume and a
    // finished fade returns to it.
    if (_bgmSource2)
        m_originalBGM2Volume = _bgmSource2->volume;
    PlayBGM(BGMName::Music1);
}

Handle<AudioClip> AudioManager::TrackOf(BGMName bgmName) const {
    if (bgmName == BGMName::None || !_audioDictionary)
        return nullptr;
    const Sound* track = _audioDictionary->BGMDictionary.Find(bgmName);
    return track ? track->Audio : nullptr;
}

void AudioManager::PlayBGM(BGMName bgmName) {
    if (_bgmSource)
        PlayBGM(TrackOf(bgmName), _bgmSource->volume);
}

void AudioManager::PlayBGM(Handle<AudioClip> audioClip, float volume) {
    if (audioClip && _bgmSource)
        PlayOn(*_bgmSource, audioClip, volume);
}

void AudioManager::PlayBGM2(Handle<AudioClip> audioClip, float volume) {
    if (!audioClip || !_bgmSource2)
        return;
    // Must come before PlayOn: cancelling a fade clears the clip, which would drop the new track,
    // and a fade left running would go on lowering its volume.
    CancelFade();
    PlayOn(*_bgmSource2, audioClip, volume);
}

void AudioManager::StopBGM2() {
    if (_bgmSource2)
        _bgmSource2->Stop();
}

void AudioManager::StopBGM2(float fadeDuration) {
    if (!_bgmSource2)
        return;
    CancelFade();
    _currentFadeRoutine = StartRoutine(FadeOutBGM2(fadeDuration));
}

// Callers have already checked _bgmSource2, which is used here without a test. The volume stays
// where the fade left it.
void AudioManager::CancelFade() {
    if (!_currentFadeRoutine.IsRunning())
        return;
    _currentFadeRoutine.Stop();
    _bgmSource2->SetClip(nullptr);
}

Routine AudioManager::FadeOutBGM2(float duration) {
    const float startVolume = _bgmSource2->volume;
    // A duration of zero or less skips the loop and stops the music without waiting a frame.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        // Scales the volume from the start of the fade; scaling the current one would compound the
        // drop with every frame.
        _bgmSource2->volume = startVolume * (1 - Progress(elapsed, duration));
        co_await NextFrame();
        // The channel can vanish while the routine waits, so it is tested again after each frame
        // before its next use.
        if (!_bgmSource2) {
            Log::Warning("[AudioManager] The second music channel went away during its fade");
            co_return;
        }
    }
    _bgmSource2->Stop();
    _bgmSource2->SetClip(nullptr);
    // Restored only after the stop, so the music does not jump back to full volume while still
    // audible.
    _bgmSource2->volume = m_originalBGM2Volume;
}

void AudioManager::MuteBGM1(bool isMute) {
    if (_bgmSource)
        _bgmSource->mute = isMute;
}

void AudioManager::MuteBGM2(bool isMute, bool changeActiveState) {
    if (!_bgmSource2)
        return;
    _bgmSource2->mute = isMute;
    if (changeActiveState)
        _bgmSource2->Owner().SetActive(!isMute);
}

void AudioManager::Play(SoundName soundName, std::optional<Vec3> pos) {
    if (const Sound* sound = _audioDictionary ? _audioDictionary->AudioDictionary.Find(soundName) : nullptr)
        Play(*sound, std::move(pos));
}

void AudioManager::Play(Handle<AudioClip> audio, float volume, std::optional<Vec3> pos) {
    // A given point wins. Without a point and without a listener, the position stays empty and is
    // passed on that way.
    if (!pos && m_cam)
        pos = m_cam->Position();
    Audio().Play({.clip = audio, .volume = volume, .position = pos});
}

void AudioManager::PlayGruntSound() {
    if (_audioDictionary)
        _audioDictionary->PlayGruntSound();
}

void AudioManager::PlayFastWhoosh() {
    if (_audioDictionary)
        _audioDictionary->PlayFastWhoosh();
}

void AudioManager::PlayPunchSound() {
    if (_audioDictionary)
        _audioDictionary->PlayPunchSound();
}

} // namespace varnel
