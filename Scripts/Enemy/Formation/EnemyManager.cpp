#include "Scripts/Enemy/Formation/EnemyManager.h"

#include "Scripts/Enemy/Character/Enemy.h"

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(EnemyManager)

void EnemyManager::Initialize() {
    CustomAsset::Initialize();
    _units.clear();
    if (_enemyListSO)
        _enemyListSO->Clear();
    Publish();
}

void EnemyManager::AddUnit(Enemy& unit) {
    const Handle<Enemy> handle = Handle<Enemy>::FromId(unit.Id());
    if (std::ranges::find(_units, handle) != _units.end()) {
        Log::Warning("Already contains unit {}, removing cached unit", unit.Name());
        return;
    }
    _units.push_back(handle);
    if (_enemyListSO)
        _enemyListSO->Add(Handle<SceneObject>::FromId(unit.Owner().Id()));
    Publish();
}

void EnemyManager::RemoveUnit(Enemy& unit) {
    Log::Info("Removing unit {}", unit.Owner().Name());
    std::erase(_units, Handle<Enemy>::FromId(unit.Id()));
    if (_enemyListSO)
        _enemyListSO->Remove(Handle<SceneObject>::FromId(unit.Owner().Id()));
    Publish();
}

void EnemyManager::Publish() {
    std::erase_if(_units, [](const Handle<Enemy>& unit) { return !unit; });
    if (_enemyExists)
        _enemyExists->SetValue(!_units.empty());
}

} // namespace varnel
