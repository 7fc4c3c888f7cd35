#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace varnel {

/// Private to this layer: takes bodies and triggers through the physics phases of the frame.
class Simulation : public Object {
public:
    Simulation();

    void Add(Rigidbody& body) { _bodies.emplace_back(body); }
    void Watch(Collider& collider) { _watched.emplace_back(collider); }

private:
    void BeginFrame();
    void Step();
    void EndFrame();
    void UpdateTrigger(Collider& collider);

    template <class Action>
    void ForEachRunningBody(Action action);

    std::vector<Handle<Rigidbody>> _bodies;
    std::vector<Handle<Collider>> _watched;
    std::vector<Handle<Collider>> _wereInside;
    std::vector<Handle<Collider>> _entered;
    std::vector<ObjectId> _sortedIds;
};

} // namespace varnel
