/*
 * Ties an enemy to its formation, patrol points, command queue and graph, and carries it through
 * hits, takedowns and death. Start joins the formation, subscribes the reactions to death and
 * claims a patrol point; death and destruction both give point and formation place back. A
 * takedown goes through PrepareToTakenDown, Takedown and CompleteTakedown, which share the
 * takedown flag and the queue's open or closed state and do nothing once the enemy is dead.
 */
#include "Scripts/Enemy/Character/Enemy.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/UI/Indicators/TargetMarker.h"
#include "Scripts/Combat/Melee/CharacterDataSO.h"
#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Core/Variables/StaticVariables.h"
#include "Scripts/Enemy/AI/Commands/AIController.h"
#include "Scripts/Enemy/AI/Commands/PlayAnimationCommand.h"
#include "Scripts/Enemy/Formation/EnemyManager.h"
#include "Scripts/Enemy/Patrol/PatrolPoint.h"

namespace varnel {
VARNEL_REGISTER(Enemy)

void Enemy::Start() {
    if (_enemyFormationManager)
        _enemyFormationManager->AddUnit(*this);
    else
        DebugUtils::LogError(fmt::format("No _enemyFormationManager for {}", Owner().Name()));
    OnDeath.Subscribe(this, &Enemy::MoveToDeadLayer);
    OnDeath.Subscribe(this, &Enemy::DisableTarget);
    OnDeath.Subscribe(this, &Enemy::StopCommands);
    OnDeath.Subscribe(this, &Enemy::PlayDeathSound);
    // Wrapped in a lambda because RemovePatrolingUnit takes no character, being shared with
    // OnDestroy.
    OnDeath.Subscribe(this, [this] { RemovePatrolingUnit(); });
    // After joining the formation, whose slot would otherwise stand in for the first patrol point.
    if (_area)
        TakePatrolPoint(_pointIndex);
}

// An enemy destroyed alive must still free its patrol point. After a death the point is already
// released, and only the formation is asked again.
void Enemy::OnDestroy() {
    RemovePatrolingUnit();
}

// Heads for the cached position. TakePatrolPoint only claims a point and stores where it is; it
// does not set the enemy walking.
void Enemy::MoveToPoint() {
    if (_navigationAgent)
        _navigationAgent->SetDestination(_pointPosition);
}

// Returns false and changes nothing when the enemy is dead, has no area, or the area has no point
// at that index.
bool Enemy::TakePatrolPoint(int index) {
    const Handle<PatrolPoint> point = _area ? _area->PointAt(index) : nullptr;
    if (IsDead() || !point)
        return false;
    // The index can be set before any point is claimed, as in Start, so the flag decides whether
    // there is one to free; otherwise a point held by another enemy could be marked vacant. Going
    // from point 2 to 3 frees 2 and then occupies 3, while taking 2 again frees nothing.
    const Handle<PatrolPoint> held = _holdsPatrolPoint ? _area->PointAt(_pointIndex) : nullptr;
    if (held && held != point)
        held->SetOccupied(false);
    _pointIndex = index;
    _pointPosition = point->Position();
    point->SetOccupied(true);
    _holdsPatrolPoint = true;
    return true;
}

void Enemy::RemovePatrolingUnit() {
    if (_holdsPatrolPoint) {
        // Cleared first, so a second call skips the release and its warning.
        _holdsPatrolPoint = false;
        if (const Handle<PatrolPoint> point = _area ? _area->PointAt(_pointIndex) : nullptr)
            point->SetOccupied(false);
        else
            Log::Warning("Cannot remove patroling unit: Area is null or PointIndex {} is out of bounds for {}",
                         _pointIndex, Owner().Name());
    }
    // Done whether or not a patrol point was held.
    if (_enemyFormationManager)
        _enemyFormationManager->RemoveUnit(*this);
}

void Enemy::ReceiveHit(varnel::AttackType type, Vec3 attackDirection, float knockbackDistance, float knockupDistance,
                       bool lookAtAttackDirection) {
    // The base class deals with the hit first, so listeners hear of it after its effects.
    CharacterBase::ReceiveHit(type, attackDirection, knockbackDistance, knockupDistance, lookAtAttackDirection);
    StaticVariables::InvokeEnemyHit(*this);
}

void Enemy::MoveToDeadLayer(CharacterBase& character) {
    // An object sits on one layer, so the first of the mask is used.
    character.Owner().SetLayer(GameConfiguration::Instance().DeadEnemyLayerMask.First());
}

void Enemy::DisableTarget(CharacterBase& character) {
    Log::Info("Disabling target for {}", character.Name());
    if (_target)
        _target->SetEnabled(false);
}

// The graph plays the death; whatever the queue ran must not stand the body up again.
void Enemy::StopCommands(CharacterBase&) {
    const Handle<AIController> controller = GetComponent<AIController>();
    if (!controller)
        return;
    controller->ForceStopAndClearCommands();
    // Clearing alone would let the next command start on a dead enemy, so the queue is closed as
    // well.
    controller->CanReceiveCommands = false;
}

void Enemy::PlayDeathSound(CharacterBase&) {
    AudioManager::Instance().Play(SoundName::Takedown1);
}

// Replaces whatever the queue was running with one animation that lasts until its own end. The old
// commands are gone even when the queue refuses the new one, in which case the result is null.
std::shared_ptr<PlayAnimationCommand>
Enemy::PlayAnimation(AIController& commandController, const AnimationTransition& transition, CommandPriority priority) {
    commandController.ForceStopAndClearCommands();
    auto command = std::make_shared<PlayAnimationCommand>(transition, PlayAnimationCommand::kDefaultFadeSeconds,
                                                          PlayAnimationCommand::kDefaultFadeSeconds, true);
    // Set before the command is enqueued, so the queue already sees it.
    command->Priority = priority;
    return commandController.EnqueueCommand(command) ? command : nullptr;
}

void Enemy::SendGraphEvent(std::string_view name) {
    if (const Handle<GraphOwner> graph = GetComponent<GraphOwner>())
        graph->SendEvent(std::string(name));
}

// A corpse is no victim: its death stays, and no takedown is counted for it.
void Enemy::PrepareToTakenDown() {
    if (IsDead())
        return;
    // The callback runs while the takedown flag is still unset and the queue untouched.
    if (_onPrepareToTakenDown)
        _onPrepareToTakenDown(*this);
    _beingTakedown = true;
    // Stops the running commands but leaves the queue open; Takedown is the step that closes it.
    if (const Handle<AIController> controller = GetComponent<AIController>())
        controller->ForceStopAndClearCommands();
    SendGraphEvent(kPrepareToTakenDownEvent);
}

void Enemy::Attack() {
    Log::Info("Attack!");
}

void Enemy::Takedown(Vec3 attackDirection) {
    if (IsDead())
        return;
    // Stored before the graph event goes out, so that whatever reacts to it can read the
    // direction.
    _takedownDirection = attackDirection;
    if (const Handle<AIController> controller = GetComponent<AIController>()) {
        controller->ForceStopAndClearCommands();
        // Stays closed until CompleteTakedown reports a failure and opens it again.
        controller->CanReceiveCommands = false;
    }
    SendGraphEvent(kTakedownEvent);
}

void Enemy::CompleteTakedown(bool success) {
    if (IsDead())
        return;
    AudioManager::Instance().Play(SoundName::Takedown1);
    if (!success) {
        // Broken off: the enemy lives on, so it must see and act again.
        Log::Warning("Failed to kill");
        _beingTakedown = false;
        if (const Handle<AIController> queue = GetComponent<AIController>())
            queue->CanReceiveCommands = true;
        return;
    }
    KillWithoutAnimation();
    // Announced only after the kill, and not for a takedown that was broken off.
    StaticVariables::InvokeTakedownPerformed(*this);
}

void Enemy::SetModel(const CharacterAssetReference& characterAsset) {
    if (const Handle<CharacterModelSetter> setter = GetComponent<CharacterModelSetter>())
        setter->SetModel(characterAsset);
}

void Enemy::SetWeapon(const WeaponData& weaponData, WeaponHand weaponHand) {
    MountWeapon(weaponData.WeaponTemplate, weaponHand);
}

void Enemy::SetWeapon(const TemplateAssetReference& weaponAsset, WeaponHand weaponHand) {
    // An empty id skips the lookup. That case, a missing record and a record without a template
    // all reach MountWeapon as null, which warns and mounts nothing.
    const TemplateAsset* record = weaponAsset.ID().empty() ? nullptr : weaponAsset.Asset();
    MountWeapon(record ? record->Template() : nullptr, weaponHand);
}

// Both SetWeapon overloads end here, so a missing weapon and a missing model setter are handled in
// one place.
void Enemy::MountWeapon(Handle<Template> weapon, WeaponHand weaponHand) {
    const Handle<CharacterModelSetter> setter = GetComponent<CharacterModelSetter>();
    if (!weapon || !setter) {
        Log::Warning("Weapon asset is null or has no template assigned for enemy {}", Owner().Name());
        return;
    }
    setter->AttachWeaponToHand(*weapon, weaponHand);
}

} // namespace varnel
