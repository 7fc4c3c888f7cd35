/*
 * Turns footstep events into calls on the audio manager's dictionary, each event handing its own
 * play method to one shared step.
 */
#include "Scripts/Core/Audio/FootstepSound.h"

#include "Scripts/Core/Audio/AudioManager.h"

namespace varnel {

VARNEL_REGISTER(FootstepSound)

void FootstepSound::WallRunFootstep() const {
    Step(&AudioDictionarySO::PlayFastFootstepSound);
}

void FootstepSound::GroundedFootstep() const {
    Step(&AudioDictionarySO::PlayModerateFootstepSound);
}

void FootstepSound::MetalFootstep() const {
    Step(&AudioDictionarySO::PlayMetalFootstepSound);
}

void FootstepSound::Step(void (AudioDictionarySO::*play)(const std::optional<Vec3>&)) const {
    // Without a dictionary the step is silent; otherwise the chosen member function plays at the
    // owner's current position.
    if (const Handle<AudioDictionarySO> dictionary = AudioManager::Instance().AudioDictionary())
        std::invoke(play, *dictionary, Owner().Position());
}

} // namespace varnel
