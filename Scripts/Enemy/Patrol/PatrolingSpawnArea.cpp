/*
 * Counts off the deaths of an area's enemies and raises an event at the last one.
 */
#include "Scripts/Enemy/Patrol/PatrolingSpawnArea.h"

#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Enemy/Patrol/PatrolPoint.h"

namespace varnel {

VARNEL_REGISTER(PatrolingSpawnArea)

int PatrolingSpawnArea::MaxSpawnCount() const {
    return _area ? static_cast<int>(_area->Points().size()) : 0;
}

int PatrolingSpawnArea::Spawn(int) {
    return 0;
}

void PatrolingSpawnArea::OnEnemyDeath(CharacterBase& enemy) {
    enemy.OnDeath.Unsubscribe(this, &PatrolingSpawnArea::OnEnemyDeath);
    // The old value is compared: 1 becoming 0 raises the event, 2 becoming 1 does not.
    if (ActiveEnemyCount-- == 1)
        OnAllEnemiesDead.Raise(*this);
}

} // namespace varnel
