#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace varnel {

class NavigationAgent;
class TextLabel;

/// Development scenes: tells whether the navigation agent on this object can walk to `targetDestination`, in
/// `statusText` and the log, and marks each corner of the path with a copy of `pathMarker` named "PathPoint_n".
/// With `testOnStart` it tests on its first frame; MoveToTarget (./tool invoke) sends the agent on its way. Without
/// an agent on its object it reports an error and switches itself off.
class NavigationAgentTester : public Component {
public:
    /// Both ends must lie within a metre of the walkable surface.
    void TestReachability();
    void MoveToTarget();

private:
    void Awake() override;
    void Start() override;
    void Report(std::string_view status, bool isError = false);
    void PlaceMarkers(std::span<const Vec3> corners);

    Handle<SceneObject> targetDestination;
    Handle<TextLabel> statusText;
    bool testOnStart = true;
    Handle<Template> pathMarker;
    Handle<NavigationAgent> _agent;
    std::vector<Handle<SceneObject>> _markers;

    VARNEL_CLASS(NavigationAgentTester, Component, targetDestination, statusText, testOnStart, pathMarker,
                 TestReachability, MoveToTarget)
};

} // namespace varnel
