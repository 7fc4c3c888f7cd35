#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Audio/SoundName.h"

namespace varnel {

/// A weapon object held in an enemy's hand, mounted by the enemy (Enemy::SetWeapon).
class Weapon : public Component {
public:
    /// Played at the weapon with each attack; `None` plays nothing.
    SoundName AttackSound = SoundName::None;
    /// Health taken by each hit.
    float Damage = 8;

    VARNEL_CLASS(Weapon, Component, AttackSound, Damage)
};

} // namespace varnel
