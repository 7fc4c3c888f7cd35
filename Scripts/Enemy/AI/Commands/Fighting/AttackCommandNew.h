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
/// failure on its next tick, and so does a shooting attack whose driver gives it no late step between two steps. A
/// target that disappears ends it with failure, and the attack lets go of the enemy as at any other end.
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
    /// False for a shooting attack stepped in a new frame without a late step in the last.
    [[nodiscard]] bool HadLateStep();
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
    /// A shooting attack, which aims and fires in the late step.
    bool m_needsLateStep = false;
    /// A late step came since the frame of the last step.
    bool m_steppedLate = false;
    std::int64_t m_lastStepFrame = 0;

    VARNEL_CLASS(AttackCommandNew, CommandBase)
};

} // namespace varnel
