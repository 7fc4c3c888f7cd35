#pragma once

namespace varnel {

/// A component or asset that GameManager drives.
class IManager {
public:
    virtual ~IManager() = default;

    virtual void OnAwake() = 0;
    /// In the first frame, after the saved settings are applied.
    virtual void OnStart() = 0;
    virtual void DrawGizmos() = 0;
    virtual void OnUpdate() = 0;
};

} // namespace varnel
