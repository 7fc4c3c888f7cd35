/*
 * Gives the buildings' bounding spheres to a culling group and passes the distance bands it
 * reports on to the buildings. `buildings` and `boundingSpheres` run in parallel, so the index in
 * an event names the building to switch. `SetUp` makes the group once there is a main camera;
 * `Update` retries that, then moves the reference point each frame.
 */
#include "Scripts/Environment/City/Buildings/BuildingLODManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

namespace varnel {
namespace {

// A player at (5, 80, 7) is measured from (5, 0, 7), so climbing does not move the point.
Vec3 AtGround(Vec3 point) {
    return {point.x, 0, point.z};
}

} // namespace

VARNEL_REGISTER(BuildingLODManager)

void BuildingLODManager::Start() {
    SetUp();
}

void BuildingLODManager::SetUp() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        // The city may load before the scene that holds the camera: the manager tries again each frame.
        if (!_hasReportedNoCamera)
            Log::Warning("No camera found");
        _hasReportedNoCamera = true;
        return;
    }
    // Made only after the camera check, because a non-null group is what tells the other methods
    // that setup is done.
    cullingGroup = std::make_unique<CullingGroup>();
    cullingGroup->targetCamera = camera;

    buildings = Scenes().FindComponents<BuildingLOD>();
    std::erase_if(buildings, [](const Handle<BuildingLOD>& building) { return !building->IsEnabled(); });
    // Must come before the hand-over below, which only copies the sphere that each building
    // already holds.
    for (const Handle<BuildingLOD>& building : buildings)
        building->SetupBoundingSphere();
    HandSpheresToGroup();

    MeasureFrom(Player());
    // With limits 10, 20 and 30, a building 25 away is in band 2, and one past 30 is in band 3.
    cullingGroup->SetBoundingDistances(_lodDistances);
    cullingGroup->onStateChanged.Subscribe(this, &BuildingLODManager::OnStateChanged);
}

void BuildingLODManager::Update() {
    if (!cullingGroup && !_isDisposed)
        SetUp();
    if (!cullingGroup)
        return;
    if (!m_DistanceReferencePoint && _isFollowingPlayer)
        m_DistanceReferencePoint = Player();
    if (m_DistanceReferencePoint)
        cullingGroup->SetDistanceReferencePoint(AtGround(m_DistanceReferencePoint->Position()));
}

void BuildingLODManager::OnStateChanged(const CullingGroupEvent& change) {
    if (change.index >= 0 && change.index < std::ssize(buildings) && buildings[change.index])
        buildings[change.index]->UpdateLOD(change.currentDistance);
}

void BuildingLODManager::RegisterBuilding(Handle<BuildingLOD> building) {
    if (!building || std::ranges::find(buildings, building) != buildings.end())
        return;
    buildings.push_back(building);
    HandSpheresToGroup();
}

void BuildingLODManager::UnregisterBuilding(Handle<BuildingLOD> building) {
    const auto found = std::ranges::find(buildings, building);
    if (found == buildings.end())
        return;
    buildings.erase(found);
    // Erasing moves the later buildings down one index, so the spheres are handed over again to
    // match.
    HandSpheresToGroup();
}

void BuildingLODManager::HandSpheresToGroup() {
    boundingSpheres.clear();
    // An empty handle still gets a default sphere, which keeps the indices of those after it in
    // step.
    for (const Handle<BuildingLOD>& building : buildings)
        boundingSpheres.push_back(building ? building->GetBoundingSphere() : BoundingSphere{});
    if (cullingGroup)
        cullingGroup->SetBoundingSpheres(boundingSpheres);
}

void BuildingLODManager::SetCustomReference(Handle<Camera> targetCamera, Handle<SceneObject> referencePoint) {
    // Without a group the request is dropped, not kept for later.
    if (!cullingGroup)
        return;
    cullingGroup->targetCamera = targetCamera;
    if (referencePoint) {
        _isFollowingPlayer = false;
        MeasureFrom(referencePoint);
    }
}

void BuildingLODManager::RestoreDefaultCamera() {
    Log::Info("Restoring to default camera");
    if (!cullingGroup)
        return;
    if (const Handle<Camera> camera = Camera::Main())
        cullingGroup->targetCamera = camera;
    _isFollowingPlayer = true;
    MeasureFrom(Player());
}

void BuildingLODManager::MeasureFrom(Handle<SceneObject> referencePoint) {
    // Stored even when null or without a group, so that `Update` can go on from it.
    m_DistanceReferencePoint = referencePoint;
    if (referencePoint && cullingGroup)
        cullingGroup->SetDistanceReferencePoint(AtGround(referencePoint->Position()));
}

Handle<SceneObject> BuildingLODManager::Player() const {
    return _playerTransformVariable ? _playerTransformVariable->Value() : nullptr;
}

} // namespace varnel
