/*
 * Keeps a table of playing voices and moves their clocks by real time, whether or not a device is
 * open. In the Presentation phase, Present first turns the voices into gain and pan as heard from
 * the listener and passes them to the output; then Advance steps their times and drops the ended
 * ones. The table decides what is playing, and the device merely follows it.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Wave.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

/// Nearer sounds move towards the middle, so that one at the listener does not jump from ear to ear.
constexpr float kFullPanDistance = 8;
/// Even a sound right beside the listener reaches the other ear.
constexpr float kWidestPan = 0.8f;

// At 24 metres the falloff is 12 / 24, a half; within 12 it stays 1. Four metres straight to the
// right pans by 0.8 * 4 / 8 = 0.4, and from 8 metres on by the full 0.8.
HeardVoice Hear(VoiceId id, const Voice& voice, const Transform& listener) {
    // A position that is not finite counts as none, which keeps NaN out of the gain and pan.
    const Vec3 offset = voice.position && IsFinite(*voice.position) ? *voice.position - listener.position : kZero;
    const float distance = Length(offset);
    const float falloff = AudioSystem::kFullVolumeDistance / std::max(distance, AudioSystem::kFullVolumeDistance);
    const float pan = kWidestPan * Dot(offset, listener.rotation * kRight) / std::max(distance, kFullPanDistance);
    return {id, *voice.clip, voice.time, voice.loops, Clamp01(voice.volume) * falloff, pan};
}

} // namespace

VARNEL_REGISTER(AudioListener)

AudioSystem::AudioSystem() {
    // In this order, so that a new voice reaches the device at its very start, where a hit has its attack.
    World::On(Phase::Presentation).Subscribe(this, &AudioSystem::Present);
    World::On(Phase::Presentation).Subscribe(this, &AudioSystem::Advance);
}

bool AudioSystem::OpenDevice(AudioOutput::Kind kind) {
    // The old device closes before the new one opens. Voices stay in the table, so the next
    // Present starts them on the new device at their current time.
    _output.reset();
    _output = AudioOutput::Open(kind);
    if (!_output)
        Log::Warning("[Audio] No sound device was found; playing silently.");
    return _output != nullptr;
}

std::vector<float> AudioSystem::Mix(float seconds) {
    std::vector<float> samples(2 * static_cast<std::size_t>(std::max(seconds, 0.0f) * Wave::kSampleRate));
    if (_output)
        _output->Mix(samples);
    return samples;
}

VoiceId AudioSystem::Play(const Voice& voice) {
    if (!voice.clip)
        return {};
    // Counting starts at 1, so the empty id returned for an absent clip matches no voice.
    const VoiceId id{++_lastId};
    _voices[id] = voice;
    OnPlayed.Raise(voice);
    return id;
}

void AudioSystem::Stop(VoiceId id) {
    if (_voices.Remove(id) && _output)
        _output->Stop(id);
}

Handle<SceneObject> AudioSystem::Listener() const {
    if (_listener && _listener->IsActiveAndEnabled())
        return _listener->Owner();
    return Scenes().FindWithTag("MainCamera");
}

void AudioSystem::Advance() {
    const auto hasEnded = [](const auto& entry) {
        const Voice& voice = entry.second;
        return !voice.clip || (!voice.loops && voice.time >= voice.clip->Length());
    };
    for (auto& entry : _voices) {
        auto& [id, voice] = entry;
        voice.time += Time::RealDelta();
        // 2.5 seconds into a 2-second loop becomes 0.5.
        if (voice.loops && voice.clip)
            voice.time = Repeat(voice.time, voice.clip->Length());
        if (_output && hasEnded(entry))
            _output->Release(id);
    }
    _voices.RemoveIf(hasEnded);
}

void AudioSystem::Present() {
    if (!_output)
        return;
    const Handle<SceneObject> listener = Listener();
    const Transform ears = listener ? listener->WorldTransform() : Transform{};
    for (const auto& [id, voice] : _voices)
        _output->Sound(Hear(id, voice, ears));
}

} // namespace varnel
