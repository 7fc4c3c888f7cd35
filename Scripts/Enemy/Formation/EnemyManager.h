#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Startup/IManager.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Enemy/Formation/IFormationUnit.h"

#include <vector>

namespace varnel {

/// The formation of the enemies that named this manager: it spreads them evenly on a circle of `_radius` round the
/// player, the first straight ahead of the player and the rest clockwise seen from above, and gives each its slot as
/// its PointPosition. Slots are recomputed when a unit joins or leaves and, while the player is detected, when the
/// player has moved a metre. It also publishes the units' objects in the shared list of enemies that the fights
/// read (each unit's navigation agent's object), and whether any enemy exists. The game manager drives it.
class EnemyManager : public CustomAsset, public IManager {
public:
    /// A unit already in the set is warned about and kept once.
    void AddUnit(IFormationUnit& unit);
    /// Nothing but a new layout for one not in the set.
    void RemoveUnit(IFormationUnit& unit);
    [[nodiscard]] std::size_t UnitCount() const { return _units.size(); }
    /// In the order they joined; a unit whose object has gone reads as absent until the next layout.
    [[nodiscard]] const std::vector<Handle<IFormationUnit>>& Units() const { return _units; }

    /// Writes each unit's slot and clears its AcknowledgedMoveFormation. Without a player nothing changes.
    void SetupPositions();

    void OnAwake() override;
    void OnStart() override { SetupPositions(); }
    void OnUpdate() override;
    void DrawGizmos() override {}

protected:
    void Initialize() override;

private:
    void Publish();

    Handle<BoolVariable> _playerDetected;
    Handle<TransformVariable> _player;
    /// Metres.
    float _radius = 4;
    Handle<ScriptableListTransform> _enemyListSO;
    Handle<BoolVariable> _enemyExists;
    std::vector<Handle<IFormationUnit>> _units;
    Vec3 playerLastPos = kZero;

    VARNEL_CLASS(EnemyManager, CustomAsset, _playerDetected, _player, _radius, _enemyListSO, _enemyExists)
};

} // namespace varnel
