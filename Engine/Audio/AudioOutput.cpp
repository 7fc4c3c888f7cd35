/*
 * Plays voices through OpenAL, either on the speakers or into a loopback buffer that Mix fills. A
 * fixed set of sources is created up front; a voice claims one in Sound, is adjusted there by
 * later calls, and gives it back through Stop or Release. Wave files are decoded on a clip's first
 * use, and the buffers are kept until the output is destroyed. Gain and pan arrive already worked
 * out, so OpenAL's own distance model is switched off.
 */
#include "Engine/Audio/AudioOutput.h"

#include "Engine/Audio/Wave.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <filesystem>

namespace varnel {
namespace {

constexpr std::size_t kChannelCount = 48;

using DevicePointer = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextPointer = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

/// AL_NONE when the build has not rendered the clip.
ALuint LoadBuffer(const AudioClip& clip) {
    const std::optional<Wave> wave = Wave::Decode(ReadFile(clip.WavePath()).value_or(""));
    if (!wave) {
        Log::Warning("[Audio] Cannot read {}; the clip stays silent.", clip.WavePath().string());
        return AL_NONE;
    }
    ALuint buffer = AL_NONE;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, wave->samples.data(),
                 static_cast<ALsizei>(std::span(wave->samples).size_bytes()), Wave::kSampleRate);
    return buffer;
}

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(DevicePointer device, ContextPointer context)
        : _device(std::move(device)), _context(std::move(context)) {
        // Sources are created in the current context, so this comes before the first alGenSources.
        alcMakeContextCurrent(_context.get());
        alDistanceModel(AL_NONE);
        for (Channel& channel : _channels) {
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        }
    }

    ~OpenAlOutput() override {
        // OpenAL refuses to delete a buffer that a source still holds, so the sources go first.
        // The context and device members are destroyed after this body, once the context is no
        // longer current.
        for (const Channel& channel : _channels)
            alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    void Sound(const HeardVoice& voice) override {
        if (const Channel* playing = Find(voice.id))
            return Adjust(*playing, voice);

        const ALuint buffer = BufferOf(voice.clip);
        const auto channel = std::ranges::find_if(_channels, &Channel::IsFree);
        // With no free channel nothing is remembered. The AudioSystem calls again on its next
        // Present, and the voice then starts at the time it has reached, not at its beginning.
        if (buffer == AL_NONE || channel == _channels.end())
            return;
        channel->voice = voice.id;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(channel->source, AL_SEC_OFFSET, voice.time);
        Adjust(*channel, voice);
        alSourcePlay(channel->source);
    }

    void Stop(VoiceId voice) override {
        if (const Channel* channel = Find(voice))
            alSourceStop(channel->source);
        Release(voice);
    }

    void Release(VoiceId voice) override {
        if (Channel* channel = Find(voice))
            channel->voice.reset();
    }

    void Mix(std::span<float> samples) override {
        // The call counts frames, and a stereo frame is two floats.
        alcRenderSamplesSOFT(_device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
    }

private:
    struct Channel {
        ALuint source = AL_NONE;
        std::optional<VoiceId> voice;

        // A channel with a voice counts as busy even if its source has run out, because `state`
        // starts as AL_PLAYING and is not queried. A released one becomes free when its source has
        // finished.
        [[nodiscard]] bool IsFree() const {
            ALint state = AL_PLAYING;
            if (!voice)
                alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        }
    };

    Channel* Find(VoiceId voice) {
        const auto channel = std::ranges::find(_channels, std::optional(voice), &Channel::voice);
        return channel == _channels.end() ? nullptr : &*channel;
    }

    // A failed load is stored as AL_NONE too, so the file is tried and the warning logged once per
    // clip.
    ALuint BufferOf(const AudioClip& clip) {
        if (const ALuint* loaded = _buffers.Find(clip.Id()))
            return *loaded;
        return _buffers[clip.Id()] = LoadBuffer(clip);
    }

    static void Adjust(const Channel& channel, const HeardVoice& voice) {
        // Stereo speakers stand 30 degrees to either side, where the sine is a half.
        const float side = voice.pan / 2;
        // Places the source on the unit circle ahead of the listener: pan 1 gives side 0.5, the
        // right speaker; pan 0.8 gives 0.4 and a depth of about -0.92.
        alSource3f(channel.source, AL_POSITION, side, 0, -std::sqrt(1 - Square(side)));
        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcei(channel.source, AL_LOOPING, voice.loops);
    }

    // Declared before the context so that it is destroyed after it: the device must close last.
    DevicePointer _device;
    ContextPointer _context;
    std::array<Channel, kChannelCount> _channels;
    OrderedMap<ObjectId, ALuint> _buffers;
};

/// Without a sound card or a sound server, opening the speakers would only fill stderr with the drivers' complaints.
bool CanReachSpeakers() {
    namespace fs = std::filesystem;
    if (fs::exists("/dev/snd") || std::getenv("PULSE_SERVER"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && (fs::exists(fs::path(runtime) / "pulse/native") || fs::exists(fs::path(runtime) / "pipewire-0"));
}

} // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Kind kind) {
    if (kind == Kind::Speakers && !CanReachSpeakers())
        return nullptr;
    DevicePointer device(kind == Kind::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr),
                         &alcCloseDevice);
    if (!device)
        return nullptr;

    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (kind == Kind::Loopback)
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Wave::kSampleRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    // OpenAL reads the attributes in pairs up to a zero.
    attributes.push_back(0);
    ContextPointer context(alcCreateContext(device.get(), attributes.data()), &alcDestroyContext);
    // If the context fails, `device` still owns the device and closes it on return.
    return context ? std::make_unique<OpenAlOutput>(std::move(device), std::move(context)) : nullptr;
}

} // namespace varnel
