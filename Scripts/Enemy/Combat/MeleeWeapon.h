#pragma once

#include "Scripts/Enemy/Ranged/Weapon.h"

namespace varnel {

/// A weapon held to strike with: a club, a blade. It swings silently unless its content gives it a sound.
class MeleeWeapon : public Weapon {
    VARNEL_CLASS(MeleeWeapon, Weapon)
};

} // namespace varnel
