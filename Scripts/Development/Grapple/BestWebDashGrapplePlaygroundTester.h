#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

class BuildingPointFinder;

/// Development scenes: shows, in the editor's view, the best building points to the left (blue) and the right (red)
/// of its own place, as the web dash would choose them.
class BestWebDashGrapplePlaygroundTester : public Component {
private:
    void OnDrawGizmos() override;

    /// Its own object when not set.
    Handle<SceneObject> _source;
    Handle<BuildingPointFinder> _buildingPointFinder;

    VARNEL_CLASS(BestWebDashGrapplePlaygroundTester, Component, _source, _buildingPointFinder)
};

/// Development scenes: shows the forward axis turned `xzRot` degrees about up and then `yRot` about right, and keeps
/// that direction's angle from forward and the length of the two turns taken together.
class IdkSomeBS : public Component {
public:
    [[nodiscard]] float ResultAngle() const { return mResultAngle; }
    [[nodiscard]] float ResultSqrRt() const { return mResultSqrRt; }

private:
    void OnDrawGizmos() override;

    float xzRot = 0;
    float yRot = 0;
    float mResultAngle = 0;
    float mResultSqrRt = 0;

    VARNEL_CLASS(IdkSomeBS, Component, xzRot, yRot)
};

} // namespace varnel
