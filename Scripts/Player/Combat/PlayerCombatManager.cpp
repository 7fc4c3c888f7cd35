/*
 * Picks the player's target by angle rather than by distance and publishes the choice through
 * shared variables. FindTarget filters the registered bots by life, horizontal reach and height,
 * then hands the best one, or none, to SetTarget, which updates the indicator and the target
 * variable together. The indicator then keeps itself over the enemy in LateUpdate, and the two
 * graph actions call the manager and end at once.
 */
#include "Scripts/Player/Combat/PlayerCombatManager.h"

#include "Scripts/Core/Utilities/Utility.h"
#include "Scripts/Enemy/AI/Combat/Bot/CombatAIBot.h"

namespace varnel {
namespace {

/// Above any unsigned angle, so that the first candidate wins.
constexpr float kNoAngle = 181;
constexpr float kIndicatorHeight = 1;
/// Metres. An enemy farther above or below stands on another level (a street under a roof): the attack's lunge would
/// carry the player through the building between, so it is no target.
constexpr float kHighestTargetStep = 3;

float UnsignedAngleAboutUp(Vec3 from, Vec3 to) {
    const Vec2 a{from.x, from.z};
    const Vec2 b{to.x, to.z};
    const float lengths = glm::length(a) * glm::length(b);
    // With no horizontal length on either side there is no angle to measure, and dividing would
    // give NaN. The 0 returned makes an enemy straight above or below count as dead ahead.
    if (lengths <= 0)
        return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN. For (0, 0, 1) and (3, 0, 3)
    // it is 3 / 4.243 = 0.707, so 45 degrees.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

} // namespace

VARNEL_REGISTER(PlayerCombatManager)
VARNEL_REGISTER(LockOnIndicator)
VARNEL_REGISTER(FindCombatTarget)
VARNEL_REGISTER(ClearCombatTarget)

Handle<SceneObject> PlayerCombatManager::CurrentTarget() const {
    return _curEnemyTarget ? _curEnemyTarget->Value() : nullptr;
}

void PlayerCombatManager::FindTarget() {
    const Handle<SceneObject> player = _playerTransform ? _playerTransform->Value() : nullptr;
    const Handle<CombatAIBotDataSO> bots = CombatAIBotDataSO::Existing();
    if (!bots || bots->EnemyList().empty() || !player) {
        if (CurrentTarget())
            SetTarget(nullptr);
        return;
    }
    const bool steering = _directionInputDetected && _directionInputDetected->Value();
    const Vec3 reference = steering && _directionInput ? _directionInput->Value() : player->Forward();
    Handle<SceneObject> best;
    float bestAngle = kNoAngle;
    for (const Handle<CombatAIBot>& bot : bots->EnemyList()) {
        if (!bot || !bot->Enemy() || bot->Enemy()->IsDead())
            continue;
        const Vec3 between = bot->Owner().Position() - player->Position();
        const Vec3 offset = Utility::AsXZOnlyV3(between);
        // Both sides are squared, so a limit of 100 reaches 10 metres.
        if (_maxSqrRadius > 0 && SquaredLength(offset) > _maxSqrRadius)
            continue;
        if (std::abs(between.y) > kHighestTargetStep)
            continue;
        const float angle = UnsignedAngleAboutUp(reference, offset);
        if (angle < bestAngle) {
            best = Handle<SceneObject>(&bot->Owner());
            bestAngle = angle;
        }
    }
    // When no candidate passed, best is still absent and this clears the lock.
    SetTarget(best);
}

void PlayerCombatManager::SetTarget(Handle<SceneObject> enemy) {
    if (const Handle<SceneObject> indicator = _targetIndicator ? _targetIndicator->Value() : nullptr) {
        if (const Handle<LockOnIndicator> follower = indicator->GetComponent<LockOnIndicator>())
            follower->Follow(enemy);
        else if (enemy)
            indicator->SetPosition(enemy->Position() + kUp * kIndicatorHeight);
        indicator->SetActive(static_cast<bool>(enemy));
    }
    // Written only on a change, so choosing the same enemy again does not set the variable anew.
    if (_curEnemyTarget && _curEnemyTarget->Value() != enemy)
        _curEnemyTarget->SetValue(enemy);
}

void LockOnIndicator::Follow(Handle<SceneObject> target) {
    _target = target;
    // Places the marker at once, before SetTarget activates it, so it does not first show at its
    // old spot.
    LateUpdate();
}

void LockOnIndicator::LateUpdate() {
    if (!_target) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetPosition(_target->Position() + kUp * kIndicatorHeight);
}

void FindCombatTarget::OnExecute() {
    PlayerCombatManager::Instance().FindTarget();
    EndAction();
}

void ClearCombatTarget::OnExecute() {
    PlayerCombatManager::Instance().SetTargetToNull();
    EndAction();
}

} // namespace varnel
