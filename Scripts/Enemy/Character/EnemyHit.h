#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Turns every blow its enemy takes into a critical hit reaction on the enemy's queue: whatever ran is stopped, the
/// hit animation plays, then the "Prepare" stance. A blow during a reaction starts a fresh one; a blow on an enemy
/// being taken down leaves the takedown alone.
class EnemyHit : public Component {
public:
    /// Metres a second at which a blow drags the enemy towards its attack point.
    float _repositioningSpeed = 0;
    /// From the moment a reaction is queued until it ends.
    bool IsBeingHit = false;

private:
    void Start() override;
    void OnAttacked();

    VARNEL_CLASS(EnemyHit, Component, _repositioningSpeed)
};

} // namespace varnel
