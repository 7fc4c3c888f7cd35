/*
 * Plays an attack's animation on the enemy being knocked back. A RootlikeAnimationPlayer made at
 * initialisation plays it, and each step hands that player a new point to move towards.
 * OnAnimationEnd is the shared clean-up: it runs at the animation's end and again when the command
 * completes, so everything in it must bear being called twice.
 */
#include "Scripts/Enemy/AI/Commands/Fighting/PlayRootlikeAnimationCommand.h"

#include "Engine/Animation/Clips/AnimationState.h"
#include "Scripts/Combat/Melee/Attacks/CombatAttackData.h"
#include "Scripts/Player/Combat/RootlikeAnimationPlayer.h"

namespace varnel {
namespace {

/// Metres along the knock-back of the point the enemy is carried towards.
constexpr float kKnockbackReach = 10;

} // namespace

VARNEL_REGISTER(PlayRootlikeAnimationCommand)

PlayRootlikeAnimationCommand::PlayRootlikeAnimationCommand(Handle<SceneObject> enemy, Vec3 knockbackDirection,
                                                           Handle<CombatAttackData> attackData)
    : transform(enemy), m_attackData(attackData), m_knockbackDirection(knockbackDirection) {}

// Defined here because the header only forward-declares RootlikeAnimationPlayer, and the
// unique_ptr needs the complete type to delete it.
PlayRootlikeAnimationCommand::~PlayRootlikeAnimationCommand() = default;

// A missing enemy or attack ends the command on its next tick.
bool PlayRootlikeAnimationCommand::InitializeCommand(AIController&) {
    if (!transform || !m_attackData) {
        varnel::Log::Error("PlayRootlikeAnimationCommand has no enemy or attack to play");
        isComplete = true;
        return false;
    }
    m_rootlikeAnimationPlayer = std::make_unique<RootlikeAnimationPlayer>(*transform);
    m_rootlikeAnimationPlayer->PlayAttackData(*m_attackData);
    m_animationState = m_rootlikeAnimationPlayer->CurrentAnimationState();
    // Subscribed before the state is checked, so the player's callbacks are cleared even when
    // there is no animation or a force stop cuts it short.
    OnCommandCompleted.Subscribe(this, [this](bool) { OnAnimationEnd(); });
    if (!m_animationState) {
        isComplete = true;
        return true;
    }
    m_animationState->SetNormalizedTime(0);
    m_animationState->OnEnd.Subscribe(this, &PlayRootlikeAnimationCommand::OnAnimationEnd);
    return true;
}

bool PlayRootlikeAnimationCommand::ExecuteCommand(AIController&) {
    if (m_rootlikeAnimationPlayer && transform)
        m_rootlikeAnimationPlayer->OnFixedUpdate(transform->Position() + m_knockbackDirection * kKnockbackReach);
    return true;
}

void PlayRootlikeAnimationCommand::OnAnimationEnd() {
    if (m_rootlikeAnimationPlayer)
        m_rootlikeAnimationPlayer->ClearCallbacks();
    isComplete = true;
    if (m_animationState)
        m_animationState->OnEnd.Unsubscribe(this);
}

} // namespace varnel
