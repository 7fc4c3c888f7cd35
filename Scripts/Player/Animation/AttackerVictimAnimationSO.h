#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"

namespace varnel {

/// The two halves of a takedown, made to be played at once by two characters facing the same way.
struct AttackerVictimAnimation {
    AnimationTransition AttackerAnimation;
    AnimationTransition VictimAnimation;

    bool operator==(const AttackerVictimAnimation&) const = default;

    VARNEL_RECORD(AttackerVictimAnimation, AttackerAnimation, VictimAnimation)
};

VARNEL_DEFINE_ENUM(AttackerVictimAnimationID, Takedown1, JumpTakedown)

/// The takedown pairs, in Data/TakedownAnimations.json, and the one chosen for the takedown in progress: the
/// player's takedown state chooses it and plays the attacker's half, the victim then plays the other.
class AttackerVictimAnimationSO : public SingletonAsset<AttackerVictimAnimationSO> {
public:
    OrderedMap<AttackerVictimAnimationID, AttackerVictimAnimation> Animations;

    /// Absent until a pair has been chosen.
    [[nodiscard]] const std::optional<AttackerVictimAnimation>& CurrentAnimation() const { return _currentAnimation; }
    /// Makes the pair under `id` the current one and returns it. An id the table lacks warns, returns null and keeps
    /// the current pair. The pointer lasts until the next choice.
    const AttackerVictimAnimation* SetAttackAnimation(AttackerVictimAnimationID id);

private:
    std::optional<AttackerVictimAnimation> _currentAnimation;

    VARNEL_CLASS(AttackerVictimAnimationSO, CustomAsset, Animations)
};

} // namespace varnel
