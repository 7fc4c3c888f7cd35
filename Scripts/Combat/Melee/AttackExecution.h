#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Combat/Health/AttackType.h"

namespace varnel {

/// One hit of an attack on its way: a short-lived object that faces the way the attacker faced when it struck.
class AttackExecution : public Component {
public:
    /// Written by the damage dealer just before the hit lands.
    float Damage = 0;
    varnel::AttackType AttackType = varnel::AttackType::None;

    /// The attacker's facing when the execution was made.
    [[nodiscard]] Vec3 AttackDirection() const { return Owner().Forward(); }

    VARNEL_CLASS(AttackExecution, Component, Damage, AttackType)
};

} // namespace varnel
