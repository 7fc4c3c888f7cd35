#pragma once

#include "Engine/Animation/Animator.h"
#include "Scripts/Combat/Melee/Attacks/CombatAnimatorHandler.h"

namespace varnel {

/// Marks an Animator state as one of an attack set-up driven by the Animator, naming its attack tables and whether
/// the attacker may turn or move. It only carries that for whoever reads it.
class AttackConfigurationStateMachineBehaviour : public StateMachineBehaviour {
public:
    [[nodiscard]] Handle<CombatAnimatorHandler> Handler() const { return _handler; }
    void SetHandler(Handle<CombatAnimatorHandler> handler) { _handler = handler; }

private:
    Handle<CombatAnimatorHandler> _handler;
    bool _dontRotate = false;
    bool _dontMove = false;

    VARNEL_CLASS(AttackConfigurationStateMachineBehaviour, StateMachineBehaviour, _handler, _dontRotate, _dontMove)
};

} // namespace varnel
