/*
 * Chooses which sound to play and where, and leaves the playing to AudioManager. Variants rotate
 * through TakeTurn, which keeps its place in the table entry itself, so each call goes on where
 * the last one ended.
 */
#include "Scripts/Core/Audio/AudioDictionarySO.h"

#include "Scripts/Core/Audio/AudioManager.h"

namespace varnel {
namespace {

// Without a variable or a value in it there is no point, and AudioManager falls back to its
// listener.
std::optional<Vec3> PositionOf(Handle<TransformVariable> variable) {
    return variable && variable->Value() ? std::optional(variable->Value()->Position()) : std::nullopt;
}

/// `variants` is not empty.
template <class T>
const T& TakeTurn(const std::vector<T>& variants, int& index) {
    // The modulo comes first so that an index left over from a longer list still fits: 5 with two
    // variants plays variant 1 and stores 0.
    const std::size_t current = static_cast<std::size_t>(index) % variants.size();
    index = static_cast<int>((current + 1) % variants.size());
    return variants[current];
}

} // namespace

VARNEL_REGISTER(AudioDictionarySO)

void Sound::PlaySound(Vec3 position) const {
    AudioManager::Instance().Play(*this, position);
}

void AudioDictionarySO::PlaySoundByID(std::string_view id, const std::optional<Vec3>& pos) {
    Audios* audios = AudiosByID.Find(id);
    if (audios && !audios->AudioClips.empty())
        AudioManager::Instance().Play(TakeTurn(audios->AudioClips, audios->Index), audios->Volume,
                                      pos ? pos : PositionOf(_mainCameraVariable));
}

void AudioDictionarySO::PlayFastWhoosh() const {
    AudioManager::Instance().Play(SoundName::FastWhoosh, PositionOf(_mainCameraVariable));
}

void AudioDictionarySO::PlayWindSound() const {
    AudioManager::Instance().PlayBGM2(BGMName::Wind);
}

void AudioDictionarySO::PlayNextAtPlayer(Sounds& sounds) const {
    if (!sounds.SoundNames.empty())
        AudioManager::Instance().Play(TakeTurn(sounds.SoundNames, sounds.Index), PositionOf(_playerVariable));
}

} // namespace varnel
