#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class EnemyAIFirearmIKHandler;
class FirearmWeapon;

/// Runs a ranged enemy's bursts: five shots `FireRate` seconds apart, the first one `FireRate` after StartFiring,
/// and the end of the burst reported one `FireRate` after the fifth. Shots fall due by game time and are fired from
/// Aim, which the shooting attack calls each late frame; so a burst fires the same shots at any frame rate and waits
/// in a pause. A handler without a weapon takes the first one among its children, when it next needs one; with none
/// there, a burst warns and fires blanks.
class EnemyAIFirearmHandler : public Component {
public:
    static constexpr int kShotsPerBurst = 5;

    /// After every shot.
    Event<> OnFire;
    /// When a burst has run its course (not on StopFiring).
    Event<EnemyAIFirearmHandler&> OnFiringStop;

    [[nodiscard]] int FireCount() const { return m_fireCount; }
    [[nodiscard]] float FireRate() const { return m_fireRate; }
    [[nodiscard]] bool IsFiring() const { return m_isFiring; }
    [[nodiscard]] Handle<FirearmWeapon> Weapon() const { return _weapon; }

    void StartFiring();
    void StopFiring();
    /// Aims at the player's chest and fires the shot that is due.
    void Aim();
    void Fire();
    /// Shows or hides the weapon's laser line.
    void EnableLaserSight(bool value);

private:
    void Start() override;
    /// False while there is no weapon to use.
    bool SetUpWeapon();

    Handle<TransformVariable> _playerVar;
    Handle<FirearmWeapon> _weapon;
    Handle<EnemyAIFirearmIKHandler> _IKHandler; // NOLINT(bugprone-reserved-identifier): the content names it so

    int m_fireCount = 0;
    float m_fireRate = 0.1f;
    bool m_isFiring = false;
    bool m_isSetUp = false;
    /// Game time at which the next shot is due.
    float m_timeToFire = 0;

    VARNEL_CLASS(EnemyAIFirearmHandler, Component, _playerVar, _weapon, _IKHandler)
};

} // namespace varnel
