#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

class CharacterBase;
class PatrolingArea;

/// A patrol ring that would fill its points with enemies and tell when they have all died. It places nobody yet:
/// both spawns give none. Each enemy counted by `ActiveEnemyCount` reports its death to `OnEnemyDeath`.
class PatrolingSpawnArea : public Component {
public:
    /// Raised with the area when the last counted enemy has died.
    Event<PatrolingSpawnArea&> OnAllEnemiesDead;
    int ActiveEnemyCount = 0;

    /// One enemy a point.
    [[nodiscard]] int MaxSpawnCount() const;
    /// Enemies placed: none.
    int Spawn() { return Spawn(MaxSpawnCount()); }
    int Spawn(int spawnCount);
    /// Stops listening to that enemy and counts it off.
    void OnEnemyDeath(CharacterBase& enemy);

private:
    Handle<PatrolingArea> _area;

    VARNEL_CLASS(PatrolingSpawnArea, Component, _area, ActiveEnemyCount)
};

} // namespace varnel
