#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"
#include "Scripts/Core/Variables/GameVariables.h"

#include <vector>

namespace varnel {

class Enemy;

/// The enemies of the scenes that named this manager: it publishes their objects in the shared list of enemies that
/// the fights read, and whether any enemy exists.
class EnemyManager : public CustomAsset {
public:
    /// A unit already in the set is warned about and kept once.
    void AddUnit(Enemy& unit);
    /// Nothing for one not in the set.
    void RemoveUnit(Enemy& unit);
    [[nodiscard]] std::size_t UnitCount() const { return _units.size(); }

protected:
    void Initialize() override;

private:
    void Publish();

    Handle<ScriptableListTransform> _enemyListSO;
    Handle<BoolVariable> _enemyExists;
    std::vector<Handle<Enemy>> _units;

    VARNEL_CLASS(EnemyManager, CustomAsset, _enemyListSO, _enemyExists)
};

} // namespace varnel
