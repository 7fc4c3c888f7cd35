#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace varnel {

class AIController;
class CompoundCommand;
class Enemy;
class SceneObject;

/// What a coordinator asks of an enemy it may give the attack job.
class ICombatant {
public:
    [[nodiscard]] virtual bool CanAttack() const = 0;
    virtual void AssignAttackJob(Handle<SceneObject> target) = 0;

protected:
    ICombatant() = default;
    ICombatant(const ICombatant&) = default;
    ICombatant& operator=(const ICombatant&) = default;
    ~ICombatant() = default;
};

/// Carries out an attack job on its enemy: one queued sequence that turns to the target, walks up to it and plays
/// the attack the selector chose. Every job ends by raising OnAttackComplete, whether it succeeded, was stopped, or
/// had no attack to play; the enemy then cools down for `attackCooldown` seconds.
class EnemyCombatant : public Component, public ICombatant {
public:
    Event<EnemyCombatant&> OnAttackComplete;

    /// Seconds between the end of one job and the next.
    float attackCooldown = 3;
    bool isHighPriorityType = false;

    /// No job running, commands accepted, cooled down, nothing above `Low` running, alive, and with an attack that
    /// reaches the player from where it stands.
    [[nodiscard]] bool CanAttack() const override;
    void AssignAttackJob(Handle<SceneObject> target) override;
    /// Stops the running job, which then ends with failure.
    void CancelAttackJob();
    /// Reserved; throws std::logic_error.
    [[noreturn]] void RemoveAttackJob();

    [[nodiscard]] bool IsAttacking() const { return m_isAttacking; }
    [[nodiscard]] float LastAttackTime() const { return _lastAttackTime; }
    void SetLastAttackTime(float time) { _lastAttackTime = time; }
    [[nodiscard]] bool IsHighPriorityType() const { return isHighPriorityType; }
    [[nodiscard]] Handle<AIController> AiController() const { return _aiController; }

private:
    void Start() override;
    void OnDestroy() override;
    void EndJob(bool success);

    Handle<AIController> _aiController;
    Handle<Enemy> _enemy;
    float _lastAttackTime = 0;
    bool m_isAttacking = false;
    std::shared_ptr<CompoundCommand> m_attackCommand;

    VARNEL_CLASS(EnemyCombatant, Component, _aiController, _enemy, attackCooldown, isHighPriorityType)
};

} // namespace varnel
