/*
 * Keeps one record per enemy that has seen the player. A step either counts down to hiding the
 * markers, once the player is detected, or searches for nearby enemies, lets Watch fill the meters
 * of those that see the player, and lets Forget hold, drain or drop the others. The isInFOV mark
 * links the two passes: it is cleared before Watch and read by Forget. A full meter sets the
 * shared flag, and OnPlayerDetectedChanged answers that change with the alarm call.
 */
#include "Scripts/Enemy/Stealth/PlayerDetectionManager.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Audio/AudioManager.h"
#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"
#include "Scripts/Enemy/Character/Enemy.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"
#include "Scripts/Enemy/Stealth/EnemyInvestigation.h"

namespace varnel {
namespace {

/// Metres the player may be below or above an enemy and still be seen.
constexpr float kLowestSeen = -2.5f;
constexpr float kHighestSeen = 5;
/// Metres above an enemy's feet that it looks from.
constexpr float kEyeHeight = 1;
/// Meter units a second beyond every band.
constexpr float kFarFill = 0.01f;
/// Meter units a second of draining.
constexpr float kDrain = 1;

} // namespace

VARNEL_REGISTER(PlayerDetectionManager)
VARNEL_REGISTER(PlayerDetectionManagerBehaviour)

void PlayerDetectionManager::Initialize() {
    ManagerSO::Initialize();
    m_tracked.clear();
    m_waitingForDeactivation = false;
    if (_playerDetected) {
        // Dropping the old subscription first keeps a repeated Initialize from sounding the call
        // twice.
        _playerDetected->OnValueChanged.Unsubscribe(this);
        _playerDetected->OnValueChanged.Subscribe(this, &PlayerDetectionManager::OnPlayerDetectedChanged);
    }
}

void PlayerDetectionManager::GenerateInstance() {
    GenerateCompanion<PlayerDetectionManagerBehaviour>();
}

Handle<SceneObject> PlayerDetectionManager::Player() const {
    return _player ? _player->Value() : nullptr;
}

void PlayerDetectionManager::Update() {
    const Handle<SceneObject> player = Player();
    if (!player || !_config)
        return;
    // Has to come first, because the countdown and Forget both dereference `enemy` without a
    // check.
    std::erase_if(m_tracked, [](const Tracked& tracked) { return !tracked.enemy; });
    if (_playerDetected && _playerDetected->Value()) {
        CountDownToHidingMarkers();
        return;
    }
    const LayerMask enemies = _enemyLayerMask ? _enemyLayerMask->Value() : LayerMask();
    const int found = Physics::OverlapSphere(player->Position(), _radius, mCollidedEnemies, enemies);
    for (Tracked& tracked : m_tracked)
        tracked.isInFOV = false;
    // The array has room for five colliders. A tracked enemy that is not among those found keeps
    // isInFOV false and goes through Forget like one that lost sight.
    for (const Handle<Collider>& collider : std::span(mCollidedEnemies).first(static_cast<std::size_t>(found)))
        if (const Handle<EnemyInvestigation> enemy = collider->Owner().GetComponent<EnemyInvestigation>())
            Watch(*enemy);
    std::erase_if(m_tracked, [this](Tracked& tracked) { return !Forget(tracked); });
}

void PlayerDetectionManager::CountDownToHidingMarkers() {
    // Only a meter that ran full in Watch arms this countdown.
    if (!m_waitingForDeactivation)
        return;
    m_targetDeactivationTimer -= Time::Delta();
    if (m_targetDeactivationTimer > 0)
        return;
    // Only the markers go. The records keep their lengths, so the meters carry on from there if
    // the flag is cleared.
    for (const Tracked& tracked : m_tracked)
        tracked.enemy->ActivateTarget(false);
    m_waitingForDeactivation = false;
}

// The result points into `m_tracked`, so it holds only until an entry is added or removed.
PlayerDetectionManager::Tracked* PlayerDetectionManager::Find(const EnemyInvestigation& enemy) {
    const auto found =
        std::ranges::find(m_tracked, enemy.Id(), [](const Tracked& tracked) { return tracked.enemy.Id(); });
    return found == m_tracked.end() ? nullptr : &*found;
}

void PlayerDetectionManager::Watch(EnemyInvestigation& enemy) {
    const Handle<Enemy> character = enemy.Enemy();
    // A dead enemy, or one being taken down, sees nothing; if it already has a record, Forget
    // drains it.
    if ((character && (character->IsDead() || character->BeingTakedown())) || !PlayerInFOV(enemy.Owner()))
        return;
    Tracked* tracked = Find(enemy);
    if (!tracked)
        tracked = &m_tracked.emplace_back(Tracked{.enemy = &enemy});
    const float capacity = _config->InvestigationDuration;
    // With a capacity of 10 and a band rate of 5, an empty meter fills in 2 s; one that had
    // drained to -1 climbs from there. The clamp makes a full meter divide to exactly 1, which the
    // test on `fill` relies on.
    tracked->length = std::min(tracked->length + Time::Delta() * GetFillAmount(enemy.Owner()), capacity);
    tracked->isInFOV = true;
    // A capacity of zero or less means full at first sight, and avoids the division.
    const float fill = capacity > 0 ? tracked->length / capacity : 1;
    enemy.SetFillAmount(fill);
    enemy.SetFillColor(FillColorType::Red);
    enemy.ActivateTarget(true);
    if (fill < 1)
        return;
    // A second meter that runs full in the same step finds the flag already set, so the first
    // enemy stays the finder.
    if (_playerDetected && !_playerDetected->Value()) {
        // Stored before the flag is set, because the handler of that change reads it to place the
        // call.
        _config->SetEnemyThatFoundPlayer(Handle<SceneObject>(enemy.Owner()));
        _playerDetected->SetValue(true);
    }
    m_waitingForDeactivation = true;
    m_targetDeactivationTimer = _targetDeactivationDelay;
}

// With a delay of 2, a meter at 3 when sight is lost holds for 2 s, reaches empty 3 s later and is
// dropped just past -2, about 7 s in all.
bool PlayerDetectionManager::Forget(Tracked& tracked) const {
    if (tracked.isInFOV) {
        // Each new loss of sight therefore starts with the full delay again.
        tracked.decreaseDelay.reset();
        return true;
    }
    EnemyInvestigation& enemy = *tracked.enemy;
    enemy.SetFillColor(FillColorType::Yellow);
    if (!tracked.decreaseDelay)
        tracked.decreaseDelay = _config->DeactivationDelayDuration;
    if (*tracked.decreaseDelay > 0) {
        *tracked.decreaseDelay -= Time::Delta();
        return true;
    }
    tracked.length -= Time::Delta() * kDrain;
    const float capacity = _config->InvestigationDuration;
    enemy.SetFillAmount(capacity > 0 ? tracked.length / capacity : 0);
    // Dropped only once strictly below the delay's depth.
    if (tracked.length >= -_config->DeactivationDelayDuration)
        return true;
    // The record is about to be erased, after which no later step would reach this marker to hide
    // it.
    enemy.ActivateTarget(false);
    return false;
}

bool PlayerDetectionManager::PlayerInFOV(const SceneObject& enemy) const {
    const Handle<SceneObject> player = Player();
    if (!player)
        return false;
    const float height = player->Position().y - enemy.Position().y;
    // Both height limits are inclusive: a difference of exactly -2.5 or 5 still passes.
    if (height < kLowestSeen) {
        DebugUtils::Log("Player under enemy, skip");
        return false;
    }
    if (height > kHighestSeen) {
        DebugUtils::Log("Player above enemy, skip");
        return false;
    }
    float angle = 0;
    bool seen = PhysicsUtility::InFOV(enemy, player->Position(), _angle, angle);
    // The line test runs only once the cone test has passed.
    if (seen && !IsInLineOfSight(enemy)) {
        DebugUtils::Log("Player blocked by obstacle");
        seen = false;
    }
    Log::Info("{} angle is {}", enemy.Name(), angle);
    return seen;
}

bool PlayerDetectionManager::IsInLineOfSight(const SceneObject& enemy) const {
    const Handle<SceneObject> player = Player();
    // Trigger volumes do not block the view. The line ends at the player's own position, with no
    // height added.
    return player && !Physics::Linecast(enemy.Position() + kUp * kEyeHeight, player->Position(), _obstacleLayerMask,
                                        Triggers::Ignore);
}

float PlayerDetectionManager::GetFillAmount(const SceneObject& enemy) const {
    const Handle<SceneObject> player = Player();
    if (!player || !_config)
        return kFarFill;
    const Vec3 offset = player->Position() - enemy.Position();
    // Height is left out, and squares are compared to spare a root. With bands of range 5 and 10,
    // an offset of x 6 and z 8 gives 100: 25 is too small, 100 reaches it, so the second band's
    // rate is returned.
    const float squared = offset.x * offset.x + offset.z * offset.z;
    DebugUtils::LogFormat("sqrMag: {}", squared);
    for (const auto& band : _config->DetectionInfo())
        if (band.Range * band.Range >= squared) {
            DebugUtils::LogFormat("fillAmount: {}", band.Fill);
            return band.Fill;
        }
    DebugUtils::LogError("no fillAmount found!");
    return kFarFill;
}

float PlayerDetectionManager::GetNormalizedFillAmount(const EnemyInvestigation& enemy) const {
    const auto found =
        std::ranges::find(m_tracked, enemy.Id(), [](const Tracked& tracked) { return tracked.enemy.Id(); });
    const float capacity = _config ? _config->InvestigationDuration : 0;
    // Can be negative while a record drains below empty. A capacity of zero or less gives 0 here,
    // though Watch treats it as full.
    return found == m_tracked.end() || capacity <= 0 ? 0 : found->length / capacity;
}

// The call comes from the enemy that found the player when one is known, else from the first enemy a mission placed
// that is still there, else from the player's own place.
void PlayerDetectionManager::OnPlayerDetectedChanged(bool detected) {
    if (!detected)
        return;
    Handle<SceneObject> caller = _config ? _config->EnemyThatFoundPlayer() : nullptr;
    if (const Handle<EnemySpawnConfigSO> spawner = EnemySpawnConfigSO::Existing(); !caller && spawner) {
        // Empty handles in the list are passed over, so `*placed` can be dereferenced.
        const auto placed =
            std::ranges::find_if(spawner->SpawnedEnemies, [](const Handle<Enemy>& enemy) { return bool(enemy); });
        if (placed != spawner->SpawnedEnemies.end())
            caller = Handle<SceneObject>::FromId((*placed)->Owner().Id());
    }
    if (!caller)
        caller = Player();
    if (caller)
        AudioManager::Instance().Play(SoundName::Alien_AttackHim, caller->Position());
}

} // namespace varnel
