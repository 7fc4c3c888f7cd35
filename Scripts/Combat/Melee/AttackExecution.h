#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Combat/Health/AttackType.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"
#include "Scripts/Core/Utilities/LerpWithDuration.h"

namespace varnel {

/// One hit of an attack on its way: a short-lived object that faces the way the attacker faced when it struck. Its
/// attack point slides along that facing over the phase's `GuestLerpDuration`, and the object destroys itself when
/// the slide ends (in its first physics step with a duration of 0). Victims keep a Handle to it, which then reads
/// as absent.
class AttackExecution : public Component {
public:
    /// Written by the damage dealer just before the hit lands.
    float Damage = 0;
    varnel::AttackType AttackType = varnel::AttackType::None;
    Handle<varnel::CombatAttackData> CombatAttackData;

    /// The attacker's facing when the execution was made.
    [[nodiscard]] Vec3 AttackDirection() const { return Owner().Forward(); }
    /// Where the blow lands now: in front of where the attacker stood, along its facing.
    [[nodiscard]] Vec3 CurrentPoint() const { return Owner().Position() + Owner().Forward() * lerping.CurrentValue(); }

    [[nodiscard]] const std::optional<varnel::AttackConfiguration>& AttackConfiguration() const {
        return mAttackConfiguration;
    }
    /// Starts the point's slide from `GuestPosition.x` to `.y` metres; set it before the first physics step.
    void SetAttackConfiguration(const varnel::AttackConfiguration& configuration);

private:
    void FixedUpdate() override;
    void OnDrawGizmos() override;

    std::optional<varnel::AttackConfiguration> mAttackConfiguration;
    LerpWithDuration lerping;

    VARNEL_CLASS(AttackExecution, Component, Damage, AttackType, CombatAttackData)
};

} // namespace varnel
