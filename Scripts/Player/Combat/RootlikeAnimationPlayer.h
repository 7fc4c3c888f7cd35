#pragma once

#include "Engine/Animation/Clips/AnimationState.h"
#include "Scripts/Combat/Health/AttackType.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"

namespace varnel {

class MeleeAttackAnimationEvents;

/// Plays an attack's animation in place on a character and moves the character phase by phase: each animation event
/// makes the next configuration current (the last stays current after the last event), and each physics step walks
/// the character towards a point at the current phase's speed. It never deals damage.
///
/// It listens to the character's MeleeAttackAnimationEvents from construction until ClearCallbacks, and again after
/// Listen.
class RootlikeAnimationPlayer : public Object {
public:
    explicit RootlikeAnimationPlayer(SceneObject& transform);
    ~RootlikeAnimationPlayer() override;
    RootlikeAnimationPlayer(const RootlikeAnimationPlayer&) = delete;
    RootlikeAnimationPlayer& operator=(const RootlikeAnimationPlayer&) = delete;

    /// Plays it from its start, at its first phase. `targetToAttack` may be absent.
    void PlayAttackData(CombatAttackData& attackData, Handle<SceneObject> targetToAttack = nullptr);
    /// Past the last configuration nothing changes.
    void SetCurrentAttackEvent(const CombatAttackData& attackData, int index);
    void MoveToNextEvent(AttackType attackType);
    /// One physics step towards `targetPos`.
    void OnFixedUpdate(Vec3 targetPos);

    void Listen();
    void ClearCallbacks();

    [[nodiscard]] Handle<AnimationState> CurrentAnimationState() const { return m_animationState; }
    [[nodiscard]] int CurrentAttackIndex() const { return m_currentAttackIndex; }

private:
    int m_currentAttackIndex = 0;
    const AttackConfiguration* m_attackConfiguration = nullptr;
    Handle<CombatAttackData> m_attackData;
    Handle<AnimationState> m_animationState;
    Handle<SceneObject> transform;
    Handle<MeleeAttackAnimationEvents> m_events;
};

} // namespace varnel
