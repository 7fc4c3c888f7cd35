#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"
#include "Scripts/Combat/Health/AttackType.h"

namespace varnel {

class AttackExecution;

/// What deals a character's melee blows, timed by its attack animations. The damage and the reach are fixed per
/// character, whatever the attack.
class MeleeAttack : public Component {
public:
    /// One blow of that type; `None` deals none.
    virtual void Attack(AttackType attackType) = 0;
    /// One blow carried by an execution, which the victim keeps as its last hit. Unless a dealer says otherwise it
    /// is a blow of the execution's type.
    virtual void Attack(AttackExecution& attackExecution);

protected:
    float _damage = 10;
    /// Metres, measured horizontally.
    float _attackableDist = 1.5f;
    /// Degrees either side of the attacker's facing.
    float _angle = 15;
    LayerMask AttackLayer;

    VARNEL_CLASS(MeleeAttack, Component, _damage, _attackableDist, _angle, AttackLayer)
};

} // namespace varnel
