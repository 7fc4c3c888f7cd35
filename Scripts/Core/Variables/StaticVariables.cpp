/*
 * Carries game-wide notifications between code that has no reference to each other. All state sits
 * in one Hub service: the accessors hand out its events by reference, the Invoke methods raise
 * them, and SubscribeToExpGain ties an experience action to the matching event.
 */
#include "Scripts/Core/Variables/StaticVariables.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/World.h"
#include "Scripts/Combat/Skills/SkillData.h"

#include <array>

namespace varnel {
namespace {

// The events and the collider buffer live and end together as one service object.
struct Hub {
    Event<AerialFreestyleName> freeStylePerformed;
    Event<ITakedownable&> takedownPerformed;
    Event<SkillData&> aerialSkillPerformed;
    Event<Enemy&> enemyHit;
    Event<bool> gamePauseStateChanged;
    Event<> resumePressed;
    std::array<Handle<Collider>, StaticVariables::kCachedHitColliderCount> cachedHitColliders;
};

Hub& TheHub() {
    return Service<Hub>();
}

// Adapts a callback without parameters to an event of any signature by dropping the arguments. The
// handler is moved into the lambda, so it lives as long as the subscription does.
template <class... Args, class Handler>
void SubscribeIgnoringArguments(Event<Args...>& event, const Object* owner, Handler handler) {
    event.Subscribe(owner, [handler = std::move(handler)](Args...) { handler(); });
}

} // namespace

Event<AerialFreestyleName>& StaticVariables::OnFreeStylePerformed() {
    return TheHub().freeStylePerformed;
}

Event<ITakedownable&>& StaticVariables::OnTakedownPerformed() {
    return TheHub().takedownPerformed;
}

Event<SkillData&>& StaticVariables::OnAerialSkillPerformed() {
    return TheHub().aerialSkillPerformed;
}

Event<Enemy&>& StaticVariables::OnEnemyHit() {
    return TheHub().enemyHit;
}

Event<bool>& StaticVariables::OnGamePauseStateChanged() {
    return TheHub().gamePauseStateChanged;
}

Event<>& StaticVariables::OnResumePressed() {
    return TheHub().resumePressed;
}

// A view of the one shared buffer, not a copy: whatever one caller writes, the next one sees, and
// results must be used before the buffer is filled again.
std::span<Handle<Collider>, StaticVariables::kCachedHitColliderCount> StaticVariables::CachedHitColliders() {
    return TheHub().cachedHitColliders;
}

void StaticVariables::InvokeFreeStylePerformed(AerialFreestyleName freestyleName) {
    Log::Info("Free style performed: {}", freestyleName);
    OnFreeStylePerformed().Raise(freestyleName);
}

void StaticVariables::InvokeTakedownPerformed(ITakedownable& takedownable) {
    OnTakedownPerformed().Raise(takedownable);
}

void StaticVariables::InvokeAerialSkillPerformed(SkillData& skillData) {
    Log::Info("Aerial skill performed: {}", skillData.Name());
    OnAerialSkillPerformed().Raise(skillData);
}

void StaticVariables::InvokeEnemyHit(Enemy& enemy) {
    OnEnemyHit().Raise(enemy);
}

void StaticVariables::InvokeGamePauseStateChanged(bool isPaused) {
    OnGamePauseStateChanged().Raise(isPaused);
}

void StaticVariables::SubscribeToExpGain(const Object* owner, ExpGainAction action, std::function<void()> callback) {
    // Has to be tested before wrapping, because the wrapping lambda would look valid and calling
    // an empty std::function throws.
    if (!callback)
        return;
    switch (action) {
    case ExpGainAction::FreeStyle:
        SubscribeIgnoringArguments(OnFreeStylePerformed(), owner, std::move(callback));
        break;
    case ExpGainAction::StealthKill:
        // Every takedown raises this event, so the callback can't tell which target was taken
        // down.
        SubscribeIgnoringArguments(OnTakedownPerformed(), owner, std::move(callback));
        break;
    case ExpGainAction::AerialSkill:
        SubscribeIgnoringArguments(OnAerialSkillPerformed(), owner, std::move(callback));
        break;
    // CompleteMission, StealthKill_FromGrapplePoint and EnemyTaunt have no event here, so nothing
    // is subscribed and the callback won't run.
    default: break;
    }
}

// Drops every subscriber of these three events, including those that subscribed directly and not
// through SubscribeToExpGain. The enemy-hit, pause and resume events keep theirs.
void StaticVariables::ClearExpGainsEvents() {
    OnFreeStylePerformed().Clear();
    OnTakedownPerformed().Clear();
    OnAerialSkillPerformed().Clear();
}

} // namespace varnel
