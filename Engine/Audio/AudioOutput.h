#pragma once

#include "Engine/Audio/AudioClip.h"

namespace varnel {

enum class VoiceId : std::uint64_t {};

/// A playing clip as the listener hears it.
struct HeardVoice {
    VoiceId id{};
    const AudioClip& clip;
    float time = 0;
    bool loops = false;
    float gain = 1;
    /// -1 is left, 1 right.
    float pan = 0;
};

/// The sound card, or a mixer that stands in for it. Only the AudioSystem uses it.
class AudioOutput {
public:
    enum class Kind { Speakers, Loopback };

    /// Null when there is no such device.
    [[nodiscard]] static std::unique_ptr<AudioOutput> Open(Kind kind);
    virtual ~AudioOutput() = default;

    /// Starts the voice, or adjusts it. With every channel busy it waits for a free one.
    virtual void Sound(const HeardVoice& voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Lets the voice's last samples play out, which the device reaches a little after the game does.
    virtual void Release(VoiceId voice) = 0;
    /// Loopback only: the next samples, left and right interleaved.
    virtual void Mix(std::span<float> samples) = 0;
};

} // namespace varnel
