#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Enters its enemy into the combat registry when it starts, waiting a frame at a time for the registry's host to
/// exist, and removes it again when the enemy is destroyed. Distances in metres from the player.
class CombatRegistration : public Component {
public:
    float idealRange = 5;
    float minRange = 2;
    float maxRange = 10;

private:
    void Start() override;
    void OnDestroy() override;
    Routine Register();

    VARNEL_CLASS(CombatRegistration, Component, idealRange, minRange, maxRange)
};

} // namespace varnel
