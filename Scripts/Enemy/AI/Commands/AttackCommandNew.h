#pragma once

#include "Engine/Math/Vector.h"
#include "Scripts/Combat/Health/AttackType.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

namespace varnel {

class AnimationState;
class CombatAttackData;
class EnemyAttackSelector;
class MeleeAttackAnimationEvents;
class SceneObject;
struct AttackConfiguration;

/// Plays the attack that the enemy's EnemyAttackSelector has chosen, at a target. Each attack event of the animation
/// moves it to the next phase and, unless of type `None`, deals a melee blow; each step faces the target and closes
/// in on it, by a timed lunge or at the phase's speed, for the frame's game time. It ends at the end of this enemy's
/// own attack animation: other enemies playing the same attack do not end it. Without a chosen attack it ends with
/// failure on its next tick.
class AttackCommandNew : public CommandBase {
public:
    explicit AttackCommandNew(Handle<SceneObject> target);

    [[nodiscard]] int CurrentAttackIndex() const { return m_currentAttackIndex; }

    bool ExecuteCommandLate(AIController& controller) override;
    void ForceStop() override;

protected:
    bool InitializeCommand(AIController& controller) override;
    bool ExecuteCommand(AIController& controller) override;

private:
    void SelectPhase(int index);
    void OnCombatEvent(AttackType attackType);
    void OnAttackFinished();
    void Release();
    [[nodiscard]] Vec3 TargetAtOwnHeight() const;

    struct Lunge {
        Vec3 from = kZero;
        Vec3 to = kZero;
        float duration = 0;
        float elapsed = 0;
    };

    Handle<SceneObject> m_target;
    Handle<EnemyAttackSelector> m_attackSelector;
    Handle<CombatAttackData> m_attackData;
    const AttackConfiguration* m_currentAttack = nullptr;
    int m_currentAttackIndex = 0;
    Handle<SceneObject> transform;
    Handle<MeleeAttackAnimationEvents> m_meleeAttackAnimationEvents;
    Handle<AnimationState> m_attackState;
    std::optional<Lunge> m_lunge;
    /// Its animation ended, as opposed to its having nothing to play.
    bool m_hasFinished = false;

    VARNEL_CLASS(AttackCommandNew, CommandBase)
};

} // namespace varnel
