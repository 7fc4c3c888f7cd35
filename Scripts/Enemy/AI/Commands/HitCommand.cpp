/*
 * Plays a hit reaction on the spot: initialising starts the animation and turns the enemy once,
 * and the animation's end event sets isComplete for the next step to end the command.
 */
#include "Scripts/Enemy/AI/Commands/HitCommand.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {

VARNEL_REGISTER(HitCommand)

HitCommand::HitCommand(Handle<SceneObject> hitTransform, IDamagable& damagable, AnimationTransition transition)
    : transform(hitTransform), m_damagable(&damagable), m_transition(std::move(transition)) {}

bool HitCommand::InitializeCommand(AIController& controller) {
    const Handle<AnimationComponent> animation = controller.GetComponent<AnimationComponent>();
    m_animState = animation && m_transition ? animation->Play(m_transition) : nullptr;
    // A missing component, an empty transition and a Play that gives no state all arrive here,
    // before anything has been subscribed to.
    if (!m_animState) {
        varnel::Log::Error("{} cannot play its hit reaction", controller.Owner().Name());
        isComplete = true;
        return false;
    }
    m_animState->SetNormalizedTime(0);
    m_animState->OnEnd.Subscribe(this, &HitCommand::OnAnimationEnd);
    const Vec3 direction = m_damagable->AttackDirection();
    const bool fromBehind = m_damagable->AttackType() == AttackType::AttackFromTheBack;
    // A blow along +x turns the enemy to -x, towards its source; one from behind leaves it facing
    // +x.
    PhysicsUtility::LookTowardsDirection(*transform, fromBehind ? direction : -direction);
    return true;
}

// The animation carries the reaction; the enemy stays where the blow found it.
bool HitCommand::ExecuteCommand(AIController&) {
    // Has to be true: once the animation has ended, the base class reports this result as the
    // command's success.
    return true;
}

void HitCommand::OnAnimationEnd() {
    isComplete = true;
    m_animState->OnEnd.Unsubscribe(this);
}

} // namespace varnel
