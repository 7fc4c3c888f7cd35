/*
 * Lends out traffic agents from an object pool and caps how many are out at once. Initialize must
 * run before GetFromPool can hand out an agent; Return takes one back, and Dispose destroys the
 * agents and the pool. An object's active flag doubles as the mark that its agent is out, and
 * _activeCount follows each take and return.
 */
#include "Scripts/Environment/Traffic/TrafficPoolingSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Environment/Traffic/TrafficAI.h"
#include "Scripts/Environment/Traffic/TrafficRandom.h"

namespace varnel {
namespace {

constexpr std::size_t kCapacity = 10;
constexpr std::size_t kMaxStored = 10000;

} // namespace

VARNEL_REGISTER(TrafficPoolingSystem)

void TrafficPoolingSystem::Initialize() {
    // A repeated call keeps the existing pool, so the agents stored in it are not lost.
    if (_pool)
        return;
    if (_templates.empty())
        Log::Error("TrafficPoolingSystem on {}: _templates is empty, so no traffic can spawn", Owner().Name());
    _pool.emplace(ObjectPool<Handle<TrafficAI>>::Setup{
        .create = [this] { return CreatePedestrian(); },
        .onTake = [](const Handle<TrafficAI>& agent) { agent->Owner().SetActive(true); },
        .onReturn = [](const Handle<TrafficAI>& agent) { agent->Owner().SetActive(false); },
        .onDestroy = [](const Handle<TrafficAI>& agent) { agent->Owner().Destroy(); },
        .capacity = kCapacity,
        .maxStored = kMaxStored,
    });
}

Handle<TrafficAI> TrafficPoolingSystem::CreatePedestrian() {
    // The template is drawn only when a new agent is made; a reused one stays what it was.
    const Handle<Template> source = _templates.empty() ? nullptr : _templates[TrafficRandom().Index(_templates.size())];
    if (!source)
        return nullptr;
    SceneObject& made = Instantiate(*source, Owner());
    const Handle<TrafficAI> agent = made.GetComponent<TrafficAI>();
    if (!agent) {
        Log::Error("TrafficPoolingSystem on {}: the template {} has no TrafficAI", Owner().Name(), source->Name());
        made.Destroy();
    }
    return agent;
}

Handle<TrafficAI> TrafficPoolingSystem::GetFromPool() {
    if (!_pool)
        return nullptr;
    if (!CanSpawnMoreCars()) {
        Log::Warning("Maximum number of active cars ({}) reached. Cannot spawn more cars.", _maxActiveCars);
        return nullptr;
    }
    const Handle<TrafficAI> agent = _pool->Take();
    // Counts only an agent that was really obtained, so a failed creation does not use up a place
    // under the cap.
    if (agent)
        ++_activeCount;
    return agent;
}

void TrafficPoolingSystem::Return(TrafficAI& agent) {
    // Taking activates the object and returning deactivates it, so a second return of the same
    // agent is refused here and cannot lower the count twice.
    if (!_pool || !agent.Owner().IsActiveSelf()) {
        Log::Error("TrafficPoolingSystem on {}: {} was returned while it was not out", Owner().Name(),
                   agent.Owner().Name());
        return;
    }
    --_activeCount;
    _pool->Return(agent);
}

std::vector<Handle<TrafficAI>> TrafficPoolingSystem::GetActiveTrafficAIs() {
    return Scenes().FindComponents<TrafficAI>();
}

void TrafficPoolingSystem::Dispose() {
    for (const Handle<TrafficAI>& agent : GetActiveTrafficAIs())
        if (agent)
            agent->Owner().Destroy();
    // The agents destroyed above never pass through Return, so the count is reset by hand.
    _activeCount = 0;
    // Drops the pool as well, so GetFromPool yields nothing until Initialize builds a new one.
    OnDestroy();
}

void TrafficPoolingSystem::OnDestroy() {
    if (_pool)
        _pool->Clear();
    _pool.reset();
}

} // namespace varnel
