#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

class AudioDictionarySO;

/// Turns the animation events of a character's model into footsteps at the model's position.
class FootstepSound : public Component {
public:
    void WallRunFootstep() const;
    void GroundedFootstep() const;
    void MetalFootstep() const;
    void PlayFootstepSound() const { GroundedFootstep(); }

private:
    void Step(void (AudioDictionarySO::*play)(const std::optional<Vec3>&)) const;

    VARNEL_CLASS(FootstepSound, Component, WallRunFootstep, GroundedFootstep, MetalFootstep, PlayFootstepSound)
};

} // namespace varnel
