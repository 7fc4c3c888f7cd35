/*
 * Keeps the current attack and a pointer to its current phase, which animation events advance and
 * physics steps read. PlayAttackData must come first: until then events and steps do nothing.
 */
#include "Scripts/Player/Combat/RootlikeAnimationPlayer.h"

#include "Scripts/Combat/Melee/MeleeAttackAnimationEvents.h"

namespace varnel {

RootlikeAnimationPlayer::RootlikeAnimationPlayer(SceneObject& transform)
    : transform(&transform), m_events(transform.GetComponent<MeleeAttackAnimationEvents>()) {
    Listen();
}

RootlikeAnimationPlayer::~RootlikeAnimationPlayer() {
    ClearCallbacks();
}

void RootlikeAnimationPlayer::Listen() {
    if (!m_events)
        return;
    // Removing first keeps a single subscription however often this is called. The constructor
    // already listens and PlayerHitState listens again on entry; a second subscription would skip
    // a phase at each event.
    m_events->CombatEventCallback.Unsubscribe(this, &RootlikeAnimationPlayer::MoveToNextEvent);
    m_events->CombatEventCallback.Subscribe(this, &RootlikeAnimationPlayer::MoveToNextEvent);
}

void RootlikeAnimationPlayer::ClearCallbacks() {
    if (m_events)
        m_events->CombatEventCallback.Unsubscribe(this, &RootlikeAnimationPlayer::MoveToNextEvent);
}

void RootlikeAnimationPlayer::PlayAttackData(CombatAttackData& attackData, Handle<SceneObject> targetToAttack) {
    if (!transform)
        return;
    m_attackData = &attackData;
    attackData.Play(*transform, targetToAttack);
    m_animationState = attackData.State();
    // An attack without configurations leaves the call below without effect, so this keeps no
    // pointer into the previous attack's phases.
    m_attackConfiguration = nullptr;
    SetCurrentAttackEvent(attackData, 0);
}

void RootlikeAnimationPlayer::SetCurrentAttackEvent(const CombatAttackData& attackData, int index) {
    const std::span<const AttackConfiguration> configurations = attackData.AttackConfigurations();
    // With three configurations, an event at index 2 asks for 3 and is refused, so index and phase
    // stay on the last.
    if (index < 0 || index >= static_cast<int>(configurations.size()))
        return;
    m_currentAttackIndex = index;
    m_attackConfiguration = &configurations[static_cast<std::size_t>(index)];
    Log::Info("Setting combatAnimatorState:{} index: {} currentAttack: {}", attackData.Name(), index,
              m_attackConfiguration->Name);
}

void RootlikeAnimationPlayer::MoveToNextEvent(AttackType) {
    if (!m_attackData)
        return;
    Log::Info("Moving to next event");
    SetCurrentAttackEvent(*m_attackData, m_currentAttackIndex + 1);
}

void RootlikeAnimationPlayer::OnFixedUpdate(Vec3 targetPos) {
    if (m_attackData && transform)
        m_attackData->OnFixedUpdate(*transform, targetPos, m_attackConfiguration);
}

} // namespace varnel
