#pragma once

#include "Engine/Navigation/Navigation.h"

class dtPathCorridor;

namespace varnel {

/// The link that an agent is crossing, in its direction of travel.
struct LinkCrossing {
    Vec3 start = kZero;
    Vec3 end = kZero;
};

/// Walks its object to a destination in the Navigation phase, around obstacles and other agents, and keeps it on the
/// walkable surface. Scripts may move the object as well. Disabling it drops the path and lets go of the object.
class NavigationAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 16;
    /// Degrees per second, when `updateRotation` has it face the way it walks.
    float angularSpeed = 360;
    bool updateRotation = true;
    float stoppingDistance = 0;
    /// The room it keeps from other agents.
    float radius = 0.4f;
    /// The object's height above the surface.
    float baseOffset = 0;
    /// When false, the agent waits at a link for a script to carry it over and call CompleteLink.
    bool autoTraverseLinks = true;

    NavigationAgent();
    ~NavigationAgent() override;

    /// Running, and within a few metres of the walkable surface.
    [[nodiscard]] bool IsOnNavigationMesh();

    /// Finds the path before it returns. A goal in the air stands for the surface below it. False, with no path and
    /// the status Invalid, when the agent or the goal is off the surface.
    bool SetDestination(Vec3 goal);
    [[nodiscard]] Vec3 Destination() const { return _destination; }
    void ResetPath();
    /// False again once it has arrived.
    [[nodiscard]] bool HasPath() const { return _hasPath; }
    /// Only for a destination given while crossing a link, until the crossing ends.
    [[nodiscard]] bool IsPathPending() const { return _isPathPending; }
    [[nodiscard]] PathStatus GetPathStatus() const { return _status; }
    /// Along the path; 0 without one.
    [[nodiscard]] float RemainingDistance() const { return _remaining; }
    [[nodiscard]] Vec3 Velocity() const { return _velocity; }

    /// A stopped agent halts at once and keeps its path.
    [[nodiscard]] bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped);

    [[nodiscard]] const std::optional<LinkCrossing>& CurrentLink() const { return _link; }
    /// Puts the agent at the link's end, from where it walks on.
    void CompleteLink();

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    bool Locate();
    bool Attach(Vec3 position);
    bool Plan();
    void MeasurePath();
    Vec3 FollowPath(float seconds);
    void Walk(Vec3 step, float seconds);
    void CrossLink(float seconds);
    void PlaceObject();
    [[nodiscard]] Vec3 MeshPosition() const;
    [[nodiscard]] bool IsOnFinalApproach() const;

    std::unique_ptr<dtPathCorridor> _corridor;
    /// Where the object was when the agent last looked; any difference is a script's doing.
    std::optional<Vec3> _lastSeen;
    std::optional<LinkCrossing> _link;
    Vec3 _destination = kZero;
    Vec3 _velocity = kZero;
    PathStatus _status = PathStatus::Complete;
    float _remaining = 0;
    bool _isOnMesh = false;
    bool _hasPath = false;
    bool _isPathPending = false;
    bool _isStopped = false;

    VARNEL_CLASS(NavigationAgent, Component, speed, acceleration, angularSpeed, updateRotation, stoppingDistance,
                 radius, baseOffset, autoTraverseLinks)
};

} // namespace varnel
