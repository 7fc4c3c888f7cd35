#include "Scripts/Enemy/Formation/EnemyManager.h"

#include "Scripts/Core/Debug/DebugUtils.h"
#include "Scripts/Enemy/Character/Enemy.h"

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(EnemyManager)

namespace {

/// Squared metres the player must move before the slots follow.
constexpr float kFollowDistanceSquared = 1;

} // namespace

void EnemyManager::Initialize() {
    CustomAsset::Initialize();
    OnAwake();
}

void EnemyManager::OnAwake() {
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
    SetupPositions();
    Publish();
}

void EnemyManager::RemoveUnit(Enemy& unit) {
    Log::Info("Removing unit {}", unit.Owner().Name());
    std::erase(_units, Handle<Enemy>::FromId(unit.Id()));
    if (_enemyListSO)
        _enemyListSO->Remove(Handle<SceneObject>::FromId(unit.Owner().Id()));
    SetupPositions();
    Publish();
}

void EnemyManager::SetupPositions() {
    std::erase_if(_units, [](const Handle<Enemy>& unit) { return !unit; });
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    if (!player || _units.empty())
        return;
    DebugUtils::Log("Setting up new position");
    const float step = kFullTurn / static_cast<float>(_units.size());
    const Vec3 heading = player->Forward();
    float angle = Degrees(std::atan2(heading.x, heading.z));
    for (const Handle<Enemy>& unit : _units) {
        unit->PointPosition = player->Position() + AngleAxis(angle, kUp) * kForward * _radius;
        unit->AcknowledgedMoveFormation = false;
        angle += step;
    }
    playerLastPos = player->Position();
}

void EnemyManager::OnUpdate() {
    if (!_playerDetected || !_playerDetected->Value())
        return;
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    if (!player)
        return;
    const Vec3 moved = player->Position() - playerLastPos;
    if (Dot(moved, moved) >= kFollowDistanceSquared)
        SetupPositions();
}

void EnemyManager::Publish() {
    std::erase_if(_units, [](const Handle<Enemy>& unit) { return !unit; });
    if (_enemyExists)
        _enemyExists->SetValue(!_units.empty());
}

} // namespace varnel
