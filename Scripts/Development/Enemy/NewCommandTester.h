#pragma once

#include "Engine/Scene/Component.h"

// A test behaviour of the command test scene, started from its buttons. Not used by the game.
namespace varnel {

class AnimationSO;
class CombatAttackData;
class CommandSequence;

/// Tries the walking and knock-back commands and written command sequences on the enemy it sits on.
class NewCommandTester : public Component {
public:
    /// Walks the enemy to `_targetPosition` with `_movementAnimation`, turning along the way it goes: following the
    /// object with `_moveToTransform`, else to where it stands now.
    void MoveAndPlayAnimation();
    /// Queues the commands of `_sequence`.
    void RunSequence();
    /// Knocks the enemy back, away from where it faces, with `_knockbackAttack`.
    void KnockBack();

private:
    Handle<AnimationSO> _movementAnimation;
    Handle<SceneObject> _targetPosition;
    bool _moveToTransform = false;
    Handle<CommandSequence> _sequence;
    Handle<CombatAttackData> _knockbackAttack;

    VARNEL_CLASS(NewCommandTester, Component, _movementAnimation, _targetPosition, _moveToTransform, _sequence,
                 _knockbackAttack, MoveAndPlayAnimation, RunSequence, KnockBack)
};

} // namespace varnel
