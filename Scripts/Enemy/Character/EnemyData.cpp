/*
 * Picks idle and patrol animations by two shared flags, and turns an entry of the enemy's data set
 * into a transition. With no data set assigned the getters return null and `TransitionOf` an empty
 * transition, so callers have to allow for both.
 */
#include "Scripts/Enemy/Character/EnemyData.h"

#include "Engine/Objects/ContentReader.h"

namespace varnel {

VARNEL_REGISTER(EnemyDataSO)
VARNEL_REGISTER(EnemyDataBehaviour)

void EnemyDataSO::OnLoaded(ContentReader& reader) {
    CustomAsset::OnLoaded(reader);
    // Just these two entries are checked at load; another one left empty shows up when it is asked
    // for.
    if (!Animation.MovingForwardAnimation || !Animation.CombatIdleAnimation)
        reader.Error("Animation", "needs MovingForwardAnimation and CombatIdleAnimation for the fights");
}

Handle<AnimationSO> EnemyDataBehaviour::IdleAnimation() const {
    if (!_enemyData)
        return nullptr;
    // An unassigned variable counts as not detected, which picks the plain idle.
    const bool detected = _playerDetected && _playerDetected->Value();
    return detected ? _enemyData->Animation.CombatIdleAnimation : _enemyData->Animation.IdleAnimation;
}

Handle<AnimationSO> EnemyDataBehaviour::PatrolingAnimation() const {
    if (!_enemyData)
        return nullptr;
    const bool aware = _enemyAware && _enemyAware->Value();
    return aware ? _enemyData->Animation.AwarePatrolingAnimation : _enemyData->Animation.PatrolingAnimation;
}

Handle<AnimationSO> EnemyDataBehaviour::CombatMovementAnimation() const {
    return _enemyData ? _enemyData->Animation.CombatMovementAnimation : nullptr;
}

// The caller names the entry by member pointer, such as
// `&EnemyDataSO::EnemyAnimationData::TauntAnimation`, so one function serves all the set's
// animations.
AnimationTransition
EnemyDataBehaviour::TransitionOf(Handle<AnimationSO> EnemyDataSO::EnemyAnimationData::* entry) const {
    const Handle<AnimationSO> animation = _enemyData ? _enemyData->Animation.*entry : nullptr;
    if (!animation) {
        Log::Error("{} has no such animation in its enemy data", Owner().Name());
        return {};
    }
    return animation->Transition();
}

} // namespace varnel
