#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Scene/Template.h"

#include <optional>

namespace varnel {

class TrafficAI;

/// The agents of one traffic stream, kept for reuse: a new one is a copy of a random template, placed below this
/// object; a returned one is deactivated until it is taken again. At most `_maxActiveCars` are out at once.
class TrafficPoolingSystem : public Component {
public:
    [[nodiscard]] bool CanSpawnMoreCars() const { return _activeCount < _maxActiveCars; }
    /// Absent at the cap, with a warning, or before the first frame.
    [[nodiscard]] Handle<TrafficAI> GetFromPool();
    /// Deactivates the agent. Returning one that is not out logs an error and changes nothing.
    void Return(TrafficAI& agent);
    [[nodiscard]] int GetActiveCarCount() const { return _activeCount; }
    [[nodiscard]] int MaxActiveCars() const { return _maxActiveCars; }
    [[nodiscard]] bool HasPool() const { return _pool.has_value(); }
    /// Every active agent in the loaded scenes, of any stream.
    [[nodiscard]] static std::vector<Handle<TrafficAI>> GetActiveTrafficAIs();
    /// Builds the pool; run on the first frame.
    void Initialize();
    /// Destroys every active agent in the loaded scenes and every pooled one; nothing spawns until Initialize.
    void Dispose();

private:
    void Start() override { Initialize(); }
    void OnDestroy() override;
    [[nodiscard]] Handle<TrafficAI> CreatePedestrian();

    std::vector<Handle<Template>> _templates;
    int _maxActiveCars = 25;

    std::optional<ObjectPool<Handle<TrafficAI>>> _pool;
    int _activeCount = 0;

    VARNEL_CLASS(TrafficPoolingSystem, Component, _templates, _maxActiveCars)
};

} // namespace varnel
