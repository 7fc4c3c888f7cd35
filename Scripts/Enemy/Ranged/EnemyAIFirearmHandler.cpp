/*
 * Fires bursts from a clock polled in Aim. StartFiring sets the first due time, each Aim call
 * poses the body and then fires at most one shot, and a last due time ends the burst with an
 * event. Without calls to Aim a burst stands still.
 */
#include "Scripts/Enemy/Ranged/EnemyAIFirearmHandler.h"

#include "Engine/Loop/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Enemy/Ranged/EnemyAIFirearmIKHandler.h"
#include "Scripts/Enemy/Ranged/FirearmWeapon.h"

namespace varnel {
namespace {

/// Metres above the player's feet that the aim takes.
constexpr float kChestHeight = 1;
constexpr std::string_view kNoWeapon = "No firearm weapon";

} // namespace

VARNEL_REGISTER(EnemyAIFirearmHandler)

void EnemyAIFirearmHandler::Start() {
    if (!_weapon)
        Log::Warning("{}", kNoWeapon);
    SetUpWeapon();
    EnableLaserSight(false);
}

// A weapon mounted after the first frame, as a spawner may do, is taken up when the handler is next used.
bool EnemyAIFirearmHandler::SetUpWeapon() {
    if (m_isSetUp && _weapon)
        return true;
    if (!_weapon)
        _weapon = Owner().GetComponentInChildren<FirearmWeapon>();
    if (!_weapon)
        return false;
    // A copy taken at set-up, so later changes to the weapon's rate do not reach a weapon already
    // set up.
    m_fireRate = _weapon->FireRate;
    if (_IKHandler) {
        _IKHandler->Weapon = _weapon;
        _IKHandler->SetupBone();
    }
    m_isSetUp = true;
    return true;
}

void EnemyAIFirearmHandler::StartFiring() {
    if (!SetUpWeapon())
        Log::Warning("{}", kNoWeapon);
    m_fireCount = 0;
    m_isFiring = true;
    m_timeToFire = Time::Now() + m_fireRate;
}

void EnemyAIFirearmHandler::StopFiring() {
    m_fireCount = 0;
    m_isFiring = false;
}

void EnemyAIFirearmHandler::Aim() {
    Log::Info("Aiming");
    const Handle<SceneObject> player = _playerVar ? _playerVar->Value() : nullptr;
    if (player && _IKHandler)
        _IKHandler->Aim(player->Position() + kUp * kChestHeight);
    if (!m_isFiring || Time::Now() < m_timeToFire)
        return;
    // With a rate of 0.5 and a start at 10, shots fall due at 10.5, 11, 11.5, 12 and 12.5 at the
    // soonest, and the sixth due time, 13, ends the burst.
    if (m_fireCount != kShotsPerBurst) {
        Fire();
        return;
    }
    m_fireCount = 0;
    m_isFiring = false;
    // The state is reset before the event, so a listener may start the next burst from it without
    // having it wiped.
    OnFiringStop.Raise(*this);
}

void EnemyAIFirearmHandler::Fire() {
    ++m_fireCount;
    if (_weapon)
        _weapon->Fire();
    OnFire.Raise();
    m_timeToFire = Time::Now() + m_fireRate;
}

void EnemyAIFirearmHandler::EnableLaserSight(bool value) {
    if (SetUpWeapon() && _weapon->LaserScope.LaserLine())
        _weapon->LaserScope.LaserLine()->Owner().SetActive(value);
}

} // namespace varnel
