#pragma once

#include "Engine/Math/Vector.h"
#include "Scripts/Enemy/AI/Commands/CommandBase.h"

#include <memory>

namespace varnel {

class AnimationState;
class CombatAttackData;
class RootlikeAnimationPlayer;
class SceneObject;

/// Plays an attack's animation on the enemy as a knock-back: each step carries it along `m_knockbackDirection` at the
/// attack's own speed for the phase, and it ends at the animation's end.
class PlayRootlikeAnimationCommand : public CommandBase {
public:
    PlayRootlikeAnimationCommand(Handle<SceneObject> enemy, Vec3 knockbackDirection,
                                 Handle<CombatAttackData> attackData);
    ~PlayRootlikeAnimationCommand() override;
    PlayRootlikeAnimationCommand(const PlayRootlikeAnimationCommand&) = delete;
    PlayRootlikeAnimationCommand& operator=(const PlayRootlikeAnimationCommand&) = delete;

protected:
    bool InitializeCommand(AIController& controller) override;
    bool ExecuteCommand(AIController& controller) override;

private:
    void OnAnimationEnd();

    Handle<SceneObject> transform;
    Handle<CombatAttackData> m_attackData;
    Vec3 m_knockbackDirection;
    std::unique_ptr<RootlikeAnimationPlayer> m_rootlikeAnimationPlayer;
    Handle<AnimationState> m_animationState;

    VARNEL_CLASS(PlayRootlikeAnimationCommand, CommandBase)
};

} // namespace varnel
