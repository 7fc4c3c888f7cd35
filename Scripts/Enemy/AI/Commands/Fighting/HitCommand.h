#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

namespace varnel {

class AnimationState;
class IDamagable;
class SceneObject;

/// Plays a hit reaction from its start: the enemy turns towards the attacker (or, hit from behind, away from it), is
/// dragged along with the blow's moving attack point, and the command ends when the animation does. Without an
/// animation component or transition it ends on its next tick.
class HitCommand : public CommandBase {
public:
    /// `damagable` is the hit enemy's own, and must live as long as the enemy. `repositioningSpeed` is in metres a
    /// second.
    HitCommand(Handle<SceneObject> transform, IDamagable& damagable, AnimationTransition transition,
               float repositioningSpeed);

protected:
    bool InitializeCommand(AIController& controller) override;
    bool ExecuteCommand(AIController& controller) override;

private:
    void OnAnimationEnd();

    Handle<SceneObject> transform;
    float m_repositioningSpeed;
    /// The hit enemy's own, which outlives the command (see the constructor).
    IDamagable* m_damagable;
    AnimationTransition m_transition;
    Handle<AnimationState> m_animState;

    VARNEL_CLASS(HitCommand, CommandBase)
};

} // namespace varnel
