/*
 * Runs the agents one after another in the Navigation phase, and answers their questions about
 * each other while they move. Crowd::Advance calls each agent's own Advance, which comes back for
 * Avoid and Separation, so later agents see the new positions of earlier ones. The avoidance query
 * is scratch space that all agents share, refilled on each call to Avoid.
 */
#include "Engine/Navigation/Crowd.h"

#include "Engine/Loop/Time.h"

namespace varnel {
namespace {

constexpr int kMostNeighbours = 8;
constexpr float kLookAhead = 4;
constexpr float kSeparationSpeed = 1;
// The grid size is 0 because only Detour's grid sampling reads it, and Avoid uses the adaptive
// one.
constexpr dtObstacleAvoidanceParams kAvoidance{.velBias = 0.5f,
                                               .weightDesVel = 2,
                                               .weightCurVel = 0.75f,
                                               .weightSide = 0.75f,
                                               .weightToi = 2.5f,
                                               .horizTime = 2.5f,
                                               .gridSize = 0,
                                               .adaptiveDivs = 7,
                                               .adaptiveRings = 2,
                                               .adaptiveDepth = 3};

} // namespace

Crowd::Crowd() {
    _avoidance.init(kMostNeighbours, 1);
    World::On(Phase::Navigation).Subscribe(this, &Crowd::Advance);
}

Vec3 Crowd::Avoid(const NavigationAgent& agent, Vec3 wanted) {
    const Vec3 position = agent.MeshPosition();
    _avoidance.reset();
    for (const Handle<NavigationAgent>& other : _agents) {
        // Whoever is behind the agent, or beyond its goal, is not in the way.
        if (!AreWithin(agent, *other, std::min(kLookAhead, agent.RemainingDistance())))
            continue;
        const Vec3 place = other->MeshPosition();
        if (Dot(place - position, wanted) > 0)
            _avoidance.addCircle(&place.x, other->radius, &other->_velocity.x, &other->_velocity.x);
    }
    if (_avoidance.getObstacleCircleCount() == 0 || !HasDirection(wanted))
        return wanted;
    Vec3 chosen = kZero;
    _avoidance.sampleVelocityAdaptive(&position.x, agent.radius, Length(wanted), &agent._velocity.x, &wanted.x,
                                      &chosen.x, &kAvoidance);
    return chosen;
}

Vec3 Crowd::Separation(const NavigationAgent& agent) const {
    Vec3 away = kZero;
    // Two on the very same spot part to opposite sides.
    Vec3 tieBreak = kRight;
    // The side flips once the loop passes the agent itself. Of two on one spot, the first in the
    // list therefore gets -x and the second +x.
    for (const Handle<NavigationAgent>& other : _agents) {
        if (other.Get() == &agent)
            tieBreak = -kRight;
        if (!AreWithin(agent, *other, agent.radius + other->radius))
            continue;
        const Vec3 offset = ProjectOnPlane(agent.MeshPosition() - other->MeshPosition(), kUp);
        away += HasDirection(offset) ? Normalized(offset) : tieBreak;
    }
    return Normalized(away) * kSeparationSpeed;
}

void Crowd::Advance() {
    // Agents divide by `seconds`, so a frame without time must not reach them.
    if (const float seconds = Time::Delta(); seconds > 0)
        for (const Handle<NavigationAgent>& agent : _agents)
            agent->Advance(seconds);
}

bool Crowd::AreWithin(const NavigationAgent& agent, const NavigationAgent& other, float distance) {
    // The mesh test has to come before MeshPosition, which reads a corridor that `other` may not
    // have yet. `agent` is not tested: it must be on the mesh already.
    return &agent != &other && other._isOnMesh &&
           SquaredLength(agent.MeshPosition() - other.MeshPosition()) < Square(distance);
}

} // namespace varnel
