#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Loop/World.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// One playing of a clip.
struct Voice {
    Handle<AudioClip> clip;
    float volume = 1;
    bool loops = false;
    /// Empty for a sound that is heard the same everywhere.
    std::optional<Vec3> position;
    /// Seconds into the clip.
    float time = 0;
};

/// Keeps track of what is playing, in the world's real time: sound goes on in a pause. Reach it through Audio().
/// It behaves the same with and without a device, and is silent until one is opened.
class AudioSystem : public Object {
public:
    /// Within this many metres of the listener a sound has its full volume; beyond, it falls with the distance.
    static constexpr float kFullVolumeDistance = 12;

    Event<const Voice&> OnPlayed;

    AudioSystem();

    /// False, with a warning, when there is no device.
    bool OpenDevice(AudioOutput::Kind kind = AudioOutput::Kind::Speakers);
    /// What the loopback device hears over the next seconds, left and right interleaved. Silence without one.
    [[nodiscard]] std::vector<float> Mix(float seconds);

    /// An absent clip plays nothing.
    VoiceId Play(const Voice& voice);
    void PlayClipAtPoint(Handle<AudioClip> clip, Vec3 point, float volume = 1) { Play({clip, volume, false, point}); }
    void Stop(VoiceId id);
    /// Null once it has ended. The pointer lasts until another voice starts or ends.
    [[nodiscard]] Voice* Find(VoiceId id) { return _voices.Find(id); }

    /// The object of the running AudioListener, or else the one tagged "MainCamera"; absent without either.
    [[nodiscard]] Handle<SceneObject> Listener() const;

private:
    friend class AudioListener;

    void Advance();
    void Present();

    OrderedMap<VoiceId, Voice> _voices;
    std::uint64_t _lastId = 0;
    Handle<Component> _listener;
    std::unique_ptr<AudioOutput> _output;
};

[[nodiscard]] inline AudioSystem& Audio() {
    return Service<AudioSystem>();
}

/// Sounds are heard from the object whose listener was enabled last.
class AudioListener : public Component {
    void OnEnable() override { Audio()._listener = this; }

    VARNEL_CLASS(AudioListener, Component)
};

} // namespace varnel
