/*
 * Starts a transition when the object is enabled; the mixer component also keeps the returned
 * state and feeds it a parameter.
 */
#include "Scripts/Player/Animation/PlayOnEnable.h"

namespace varnel {

VARNEL_REGISTER(PlayClipTransitionOnEnable)
VARNEL_REGISTER(PlayMixerOnEnable)

void PlayClipTransitionOnEnable::OnEnable() {
    if (!_animationComponent || !_clip)
        return;
    mActiveMixer = _clip;
    _animationComponent->Play(mActiveMixer);
}

void PlayMixerOnEnable::OnEnable() {
    if (!_animationComponent || !_mixer)
        return;
    mActiveMixer = _mixer;
    _playing = _animationComponent->Play(mActiveMixer);
}

void PlayMixerOnEnable::Update() {
    // Skipped when `_mixer` holds a transition of another kind.
    if (_playing && _playing->Kind() == AnimationKind::LinearMixer)
        _playing->SetParameter(_value);
}

} // namespace varnel
