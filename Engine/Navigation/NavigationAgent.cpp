/*
 * Moves one agent per call of Advance: Locate matches the agent to its object, FollowPath asks for
 * a velocity, Crowd bends it around others, and Walk applies it. The corridor holds the true
 * position on the mesh, and PlaceObject copies that to the object. Attach creates the corridor, so
 * whatever reads it must come after a successful Locate. While `_link` is set, the corridor
 * already stands at the far end and only CrossLink or a script moves the object.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/NavigationMesh.h"
#include "Engine/Physics/Physics.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace varnel {
namespace {

constexpr float kArrivalTolerance = 0.02f;
constexpr float kLinkReach = 0.3f;
/// Within this of its stop an agent no longer gives way, or it could circle an occupied goal for ever.
constexpr float kFinalApproach = 1;
/// A script that moves the object further than this from where it can walk to has teleported it.
constexpr float kLongestShove = 1.5f;
constexpr float kShortcutRange = 30;
constexpr int kCornersAhead = 3;
constexpr int kPolygonsChecked = 8;

Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}

} // namespace

VARNEL_REGISTER(NavigationAgent)

NavigationAgent::NavigationAgent() = default;
// Defined here, where dtPathCorridor is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
NavigationAgent::~NavigationAgent() = default;

bool NavigationAgent::IsOnNavigationMesh() {
    return IsActiveAndEnabled() && Locate();
}

bool NavigationAgent::SetDestination(Vec3 goal) {
    _destination = goal;
    // During a crossing the goal is only stored, and CompleteLink plans from the far side. The
    // true returned then does not promise a path.
    _isPathPending = _link.has_value();
    if (_isPathPending)
        return true;
    if (IsOnNavigationMesh())
        return Plan();
    ResetPath();
    _status = PathStatus::Invalid;
    return false;
}

void NavigationAgent::ResetPath() {
    _hasPath = _isPathPending = false;
    _remaining = 0;
    _velocity = kZero;
    if (_isOnMesh) {
        const Vec3 position = MeshPosition();
        _corridor->reset(_corridor->getFirstPoly(), &position.x);
    }
}

void NavigationAgent::SetStopped(bool isStopped) {
    _isStopped = isStopped;
    if (isStopped)
        _velocity = kZero;
}

void NavigationAgent::CompleteLink() {
    if (!std::exchange(_link, std::nullopt))
        return;
    // FollowPath has already moved the corridor over the link, so this puts the object at its far
    // end even if a script calls early.
    PlaceObject();
    if (std::exchange(_isPathPending, false))
        Plan();
    else if (_hasPath)
        MeasurePath();
}

void NavigationAgent::OnEnable() {
    Service<Crowd>().Add(*this);
}

void NavigationAgent::OnDisable() {
    Service<Crowd>().Remove(*this);
    // Has to come before `_isOnMesh` is cleared, or the corridor would keep its old path.
    ResetPath();
    _link.reset();
    _lastSeen.reset();
    _isOnMesh = false;
}

void NavigationAgent::Advance(float seconds) {
    if (_link)
        return CrossLink(seconds);
    if (!Locate() || _isStopped)
        return;
    const Vec3 wanted = _hasPath ? FollowPath(seconds) : kZero;
    // FollowPath has just stepped onto a link. Walking now would place the object at the far end
    // at once.
    if (_link)
        return;

    auto& crowd = Service<Crowd>();
    if (IsOnFinalApproach()) {
        _velocity = Normalized(wanted) * std::min(Length(wanted), Length(_velocity) + acceleration * seconds);
        Walk(_velocity * seconds, seconds);
    } else {
        // Without a path the velocity stays as it is, but separation still pushes the agent off
        // others. A stopped agent has returned before this and is not pushed.
        if (_hasPath)
            _velocity = MoveTowards(_velocity, crowd.Avoid(*this, wanted), acceleration * seconds);
        Walk((_velocity + crowd.Separation(*this)) * seconds, seconds);
    }
}

// Catches up with what scripts have done to the object, and with tiles that were baked anew.
bool NavigationAgent::Locate() {
    if (_link)
        return true;
    auto& mesh = Service<NavigationMesh>();
    const bool isValid = _isOnMesh && _corridor->isValid(kPolygonsChecked, &mesh.query, &mesh.filter);
    if (isValid && _lastSeen == Owner().Position())
        return true;

    const Vec3 feet = Owner().Position() - kUp * baseOffset;
    if (isValid && IsFinite(feet)) {
        // The tiles around the feet have to exist before the corridor can slide to them.
        mesh.Bake({feet, Vec3(2 * NavigationMesh::kSnapDistance)});
        _corridor->movePosition(&feet.x, &mesh.query, &mesh.filter);
    }
    // Written as a negation so that a distance that is not a number also leads to Attach. An
    // invalid corridor skips the distance, as there may be none to read. Attaching cuts the
    // corridor down to one polygon, hence the new plan below.
    if (!isValid || !(Distance(MeshPosition(), feet) <= kLongestShove)) {
        if (!Attach(feet)) {
            ResetPath();
            return false;
        }
        if (_hasPath)
            Plan();
    }
    PlaceObject();
    return true;
}

bool NavigationAgent::Attach(Vec3 position) {
    const std::optional<MeshPoint> nearest = Service<NavigationMesh>().Nearest(position, NavigationMesh::kSnapDistance);
    _isOnMesh = nearest.has_value();
    if (!_corridor) {
        _corridor = std::make_unique<dtPathCorridor>();
        _corridor->init(NavigationMesh::kLongestRoute + 1);
    }
    if (nearest)
        _corridor->reset(nearest->polygon, &nearest->position.x);
    return _isOnMesh;
}

bool NavigationAgent::Plan() {
    const Route route = Service<NavigationMesh>().FindRoute({_corridor->getFirstPoly(), MeshPosition()}, _destination);
    _status = route.status;
    if (_status == PathStatus::Invalid) {
        ResetPath();
        return false;
    }
    // The target is the route's end and not `_destination`, which a partial route does not reach.
    _corridor->setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    _hasPath = true;
    MeasurePath();
    return true;
}

void NavigationAgent::MeasurePath() {
    const float* target = _corridor->getTarget();
    const std::span<const Vec3> corners =
        Service<NavigationMesh>().Corners(MeshPosition(), {target[0], target[1], target[2]},
                                          {_corridor->getPath(), static_cast<std::size_t>(_corridor->getPathCount())});
    _remaining = 0;
    // Heights are left out: corners (0, 0, 0), (3, 1, 4) and (3, 1, 6) add up to 5 + 2 = 7.
    for (std::size_t i = 1; i < corners.size(); ++i)
        _remaining += Length(Level(corners[i] - corners[i - 1]));
}

// Returns the velocity that the path asks for. Ends the path on arrival, and steps onto a link that is in reach.
Vec3 NavigationAgent::FollowPath(float seconds) {
    auto& mesh = Service<NavigationMesh>();
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count =
        _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &mesh.query, &mesh.filter);
    MeasurePath();
    const float distanceToStop = _remaining - stoppingDistance;
    if (count == 0 || distanceToStop <= kArrivalTolerance) {
        ResetPath();
        return kZero;
    }

    const Vec3 toCorner = Level(corners[0] - MeshPosition());
    if ((flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) && Length(toCorner) <= kLinkReach) {
        LinkCrossing link;
        std::array<dtPolyRef, 2> passed;
        if (_corridor->moveOverOffmeshConnection(polygons[0], passed.data(), &link.start.x, &link.end.x, &mesh.query))
            _link = link;
        return kZero;
    }
    if (count > 1)
        _corridor->optimizePathVisibility(&corners[1].x, kShortcutRange, &mesh.query, &mesh.filter);
    // The highest speed from which the agent can still brake in time: at an acceleration of 16,
    // 0.1 m before the stop, sqrt(2 * 16 * 0.1) is about 1.8 m/s. The last limit keeps a long
    // frame from overshooting. The distance is positive here, since arrival has returned above.
    const float brakingSpeed = std::sqrt(2 * std::max(0.0f, acceleration) * distanceToStop);
    return Normalized(toCorner) * std::min({speed, brakingSpeed, distanceToStop / seconds});
}

void NavigationAgent::Walk(Vec3 step, float seconds) {
    if (step == kZero)
        return;
    auto& mesh = Service<NavigationMesh>();
    const Vec3 next = MeshPosition() + step;
    _corridor->movePosition(&next.x, &mesh.query, &mesh.filter);
    PlaceObject();
    // Turns by the velocity and not by the step, so being pushed aside does not turn the agent.
    if (updateRotation && HasDirection(_velocity))
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(_velocity), angularSpeed * seconds));
}

void NavigationAgent::CrossLink(float seconds) {
    if (!autoTraverseLinks)
        return;
    const Vec3 end = _link->end + kUp * baseOffset;
    const Vec3 next = MoveTowards(Owner().Position(), end, speed * seconds);
    Owner().SetPosition(next);
    // The exact comparison counts on MoveTowards returning `end` itself once it is within reach.
    if (next == end)
        CompleteLink();
}

// The mesh's heights are rough, so the feet go on the collider itself.
void NavigationAgent::PlaceObject() {
    const NavigationSettings& settings = NavigationSettings::Current();
    const float probe = settings.agentHeight / 2;
    Vec3 feet = MeshPosition();
    // With a height of 1.8 the ray runs from 0.9 above the mesh to 0.9 below it. If it hits
    // nothing, the mesh's height stays.
    if (const auto floor = Physics::Raycast(feet + kUp * probe, kDown, 2 * probe, settings.layers, Triggers::Ignore))
        feet.y = floor->point.y;
    Owner().SetPosition(feet + kUp * baseOffset);
    // Read back from the object, because Locate compares it exactly to tell whether a script has
    // moved it.
    _lastSeen = Owner().Position();
}

Vec3 NavigationAgent::MeshPosition() const {
    const float* position = _corridor->getPos();
    return {position[0], position[1], position[2]};
}

bool NavigationAgent::IsOnFinalApproach() const {
    return _hasPath && _remaining - stoppingDistance < kFinalApproach;
}

} // namespace varnel
