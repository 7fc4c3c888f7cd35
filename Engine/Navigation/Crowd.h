#pragma once

#include "Engine/Navigation/NavigationAgent.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

namespace varnel {

/// Private to this layer: moves the running agents, and keeps them out of each other's way.
class Crowd : public Object {
public:
    Crowd();

    void Add(NavigationAgent& agent) { _agents.emplace_back(agent); }
    void Remove(NavigationAgent& agent) { std::erase(_agents, &agent); }

    /// The velocity nearest to `wanted` that runs into nobody soon.
    [[nodiscard]] Vec3 Avoid(const NavigationAgent& agent, Vec3 wanted);
    /// A drift away from those it already overlaps.
    [[nodiscard]] Vec3 Separation(const NavigationAgent& agent) const;

private:
    void Advance();
    [[nodiscard]] static bool AreWithin(const NavigationAgent& agent, const NavigationAgent& other, float distance);

    std::vector<Handle<NavigationAgent>> _agents;
    dtObstacleAvoidanceQuery _avoidance;
};

} // namespace varnel
