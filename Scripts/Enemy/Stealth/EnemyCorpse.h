#pragma once

#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Variables/GameVariables.h"

#include <array>

namespace varnel {

class CharacterBase;

/// A dead enemy's body, which the living notice: from the death on, every frame, any of the three nearest living
/// enemies within `_detectionRadius` that faces the body within `_angle` degrees sets the shared enemies-aware flag.
/// Nothing here clears it.
class EnemyCorpse : public Component {
private:
    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;

    /// Metres.
    float _detectionRadius = 5;
    LayerMask _enemyLayer;
    Handle<BoolVariable> _enemyAware;
    /// Degrees either side of a watcher's facing.
    float _angle = 0;

    Handle<CharacterBase> m_characterBase;
    std::array<Handle<Collider>, 3> m_hitColliders{};

    VARNEL_CLASS(EnemyCorpse, Component, _detectionRadius, _enemyLayer, _enemyAware, _angle)
};

} // namespace varnel
