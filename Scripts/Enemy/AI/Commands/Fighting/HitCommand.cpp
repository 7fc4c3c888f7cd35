/*
 * Plays a hit reaction while pulling the enemy after the blow. Initialising starts the animation
 * and turns the enemy once; each step then moves it towards the attack point. The animation's end
 * only sets isComplete, so one more step moves the enemy before the base class ends the command.
 */
#include "Scripts/Enemy/AI/Commands/Fighting/HitCommand.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Loop/Time.h"
#include "Scripts/Combat/Health/IDamagable.h"
#include "Scripts/Combat/Melee/AttackExecution.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"

namespace varnel {

VARNEL_REGISTER(HitCommand)

HitCommand::HitCommand(Handle<SceneObject> hitTransform, IDamagable& damagable, AnimationTransition transition,
                       float repositioningSpeed)
    : transform(hitTransform),
      m_repositioningSpeed(repositioningSpeed),
      m_damagable(&damagable),
      m_transition(std::move(transition)) {}

bool HitCommand::InitializeCommand(AIController& controller) {
    const Handle<AnimationComponent> animation = controller.GetComponent<AnimationComponent>();
    m_animState = animation && m_transition ? animation->Play(m_transition) : nullptr;
    if (!m_animState) {
        varnel::Log::Error("{} cannot play its hit reaction", controller.Owner().Name());
        isComplete = true;
        return false;
    }
    // Starts from the beginning even if the state handed back is already under way.
    m_animState->SetNormalizedTime(0);
    m_animState->OnEnd.Subscribe(this, &HitCommand::OnAnimationEnd);
    // A force stop ends the command without the animation's end event. Unsubscribing on completion
    // as well keeps a state that plays on from calling a command that may be gone.
    OnCommandCompleted.Subscribe(this, [this] {
        if (m_animState)
            m_animState->OnEnd.Unsubscribe(this);
    });
    const Vec3 direction = m_damagable->AttackDirection();
    const bool fromBehind = m_damagable->AttackType() == AttackType::AttackFromTheBack;
    // A blow travelling along +z leaves the enemy facing -z, or +z when it came from behind.
    PhysicsUtility::LookTowardsDirection(*transform, fromBehind ? direction : -direction);
    return true;
}

// The blow carries the enemy: it closes on the attack point at its speed for the tick's game time, as the queue is
// ticked once a frame.
bool HitCommand::ExecuteCommand(AIController&) {
    const Handle<AttackExecution> execution = m_damagable->AttackExecution();
    // At 4 metres a second and a 0.02 s tick the enemy moves at most 0.08 m and does not overshoot
    // the point. Without an attack execution it stays where it is.
    if (execution && transform)
        transform->SetPosition(
            MoveTowards(transform->Position(), execution->CurrentPoint(), m_repositioningSpeed * Time::Delta()));
    return true;
}

void HitCommand::OnAnimationEnd() {
    isComplete = true;
    if (m_animState)
        m_animState->OnEnd.Unsubscribe(this);
}

} // namespace varnel
