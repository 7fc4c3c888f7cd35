/*
 * Names a clip's sample file and settles its length and looping when it loads.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Core/Files.h"

namespace varnel {

VARNEL_REGISTER(AudioClip)

std::filesystem::path AudioClip::WavePath() const {
    return ProgramFolder() / "sounds" / (Name() + ".wav");
}

void AudioClip::OnLoaded(ContentReader& reader) {
    if (song) {
        length = song->Length();
        loops = true;
    }
    // Negated so that NaN is refused too.
    if (!(length > 0))
        reader.Error("length", "must be above 0");
}

} // namespace varnel
