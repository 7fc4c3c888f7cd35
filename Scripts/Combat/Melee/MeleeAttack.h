#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"
#include "Scripts/Combat/Health/AttackType.h"

namespace varnel {

/// What deals a character's melee blows, timed by its attack animations.
class MeleeAttack : public Component {
public:
    /// One blow of that type; `None` deals none.
    virtual void Attack(AttackType attackType) = 0;

protected:
    float _damage = 10;
    /// Metres.
    float _attackableDist = 1.5f;
    /// Degrees either side of the attacker's facing.
    float _angle = 15;
    LayerMask AttackLayer;

    VARNEL_CLASS(MeleeAttack, Component, _damage, _attackableDist, _angle, AttackLayer)
};

} // namespace varnel
