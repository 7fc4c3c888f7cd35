/*
 * Keeps the formation's units and spreads them evenly on a circle round the player, the first one
 * straight ahead of where the player faces. A new unit, a removed one, or a detected player who
 * has moved far enough lays all the slots out again. `_enemyListSO` holds the objects of the units
 * for others to read, and `_enemyExists` tells whether any unit is left. Handles that no longer
 * resolve are dropped before slots are dealt out or the flag is written.
 */
#include "Scripts/Enemy/Formation/EnemyManager.h"

#include "Engine/Navigation/NavigationAgent.h"
#include "Scripts/Core/Debug/DebugUtils.h"

#include <algorithm>

namespace varnel {

VARNEL_REGISTER(EnemyManager)

namespace {

/// Squared metres the player must move before the slots follow.
constexpr float kFollowDistanceSquared = 1;

/// The unit's own object, for its name.
const SceneObject* ObjectOf(const IFormationUnit& unit) {
    const auto* component = dynamic_cast<const Component*>(&unit);
    return component ? &component->Owner() : nullptr;
}

/// The object the fights follow: the one that the unit's navigation agent moves.
Handle<SceneObject> BodyOf(const IFormationUnit& unit) {
    const Handle<NavigationAgent> agent = unit.NavigationAgent();
    if (agent)
        return Handle<SceneObject>::FromId(agent->Owner().Id());
    const SceneObject* object = ObjectOf(unit);
    return object ? Handle<SceneObject>::FromId(object->Id()) : nullptr;
}

std::string NameOf(const IFormationUnit& unit) {
    const SceneObject* object = ObjectOf(unit);
    return object ? object->Name() : std::string();
}

} // namespace

void EnemyManager::Initialize() {
    CustomAsset::Initialize();
    OnAwake();
}

void EnemyManager::OnAwake() {
    // Units, shared list and flag are reset together, so that they agree from the start.
    _units.clear();
    if (_enemyListSO)
        _enemyListSO->Clear();
    Publish();
}

void EnemyManager::AddUnit(IFormationUnit& unit) {
    const Handle<IFormationUnit> handle(unit);
    // A second entry would take up a slot of its own on the circle, so a known unit is left as it
    // is.
    if (std::ranges::find(_units, handle) != _units.end()) {
        Log::Warning("Already contains unit {}, removing cached unit", NameOf(unit));
        return;
    }
    _units.push_back(handle);
    if (_enemyListSO)
        _enemyListSO->Add(BodyOf(unit));
    SetupPositions();
    Publish();
}

void EnemyManager::RemoveUnit(IFormationUnit& unit) {
    Log::Info("Removing unit {}", NameOf(unit));
    std::erase(_units, Handle<IFormationUnit>(unit));
    // `BodyOf` has to give the same object here as it did in `AddUnit`, so the unit's agent must
    // not have changed in between.
    if (_enemyListSO)
        _enemyListSO->Remove(BodyOf(unit));
    SetupPositions();
    Publish();
}

void EnemyManager::SetupPositions() {
    std::erase_if(_units, [](const Handle<IFormationUnit>& unit) { return !unit; });
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    if (!player || _units.empty())
        return;
    DebugUtils::Log("Setting up new position");
    const float step = kFullTurn / static_cast<float>(_units.size());
    const Vec3 heading = player->Forward();
    // The heading as a turn about the up axis, 0 along +z: a player facing +x gives atan2(1, 0),
    // 90 degrees. Four units then stand a quarter turn apart, at 90, 180, 270 and 360.
    float angle = Degrees(std::atan2(heading.x, heading.z));
    for (const Handle<IFormationUnit>& unit : _units) {
        unit->SetPointPosition(player->Position() + AngleAxis(angle, kUp) * kForward * _radius);
        unit->SetAcknowledgedMoveFormation(false);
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
    // Measured from the last layout and not from the last frame, so small steps add up until they
    // reach the threshold.
    const Vec3 moved = player->Position() - playerLastPos;
    if (Dot(moved, moved) >= kFollowDistanceSquared)
        SetupPositions();
}

void EnemyManager::Publish() {
    std::erase_if(_units, [](const Handle<IFormationUnit>& unit) { return !unit; });
    if (_enemyExists)
        _enemyExists->SetValue(!_units.empty());
}

} // namespace varnel
