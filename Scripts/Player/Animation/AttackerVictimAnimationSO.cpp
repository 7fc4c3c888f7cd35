/*
 * Looks up a takedown pair by id and copies it into the current slot, returning a pointer to that
 * copy, not to the table.
 */
#include "Scripts/Player/Animation/AttackerVictimAnimationSO.h"

namespace varnel {

VARNEL_REGISTER(AttackerVictimAnimationSO)

const AttackerVictimAnimation* AttackerVictimAnimationSO::SetAttackAnimation(AttackerVictimAnimationID id) {
    const AttackerVictimAnimation* pair = Animations.Find(id);
    if (!pair) {
        Log::Warning("Animation with ID {} not found.", id);
        return nullptr;
    }
    _currentAnimation = *pair;
    return &*_currentAnimation;
}

} // namespace varnel
