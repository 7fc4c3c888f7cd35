#pragma once

#include "Engine/Render/LineRenderer.h"
#include "Engine/Variables/Variable.h"

namespace varnel {

class WebShooter;

/// The shared variable through which the web launchers are found.
class WebShooterVariable : public Variable<Handle<WebShooter>> {
    VARNEL_CLASS(WebShooterVariable, Asset)
};

/// A web launcher on a wrist: where its line is attached, and whether it is. Its object follows the hand bone.
class WebShooter : public Component {
public:
    [[nodiscard]] Handle<varnel::LineRenderer> Line() const { return _lineRenderer; }
    [[nodiscard]] Vec3 AttachPoint() const { return _attachPoint; }
    /// The line is out and attached.
    [[nodiscard]] bool IsGrappling() const { return _isGrappling; }

    void StartGrappling(Vec3 attachPoint);
    /// The attach point keeps its last value.
    void StopGrappling() { _isGrappling = false; }

private:
    void Awake() override;

    Handle<varnel::LineRenderer> _lineRenderer;
    Handle<WebShooterVariable> _webShooterVariable;
    Vec3 _attachPoint;
    bool _isGrappling = false;

    VARNEL_CLASS(WebShooter, Component, _lineRenderer, _webShooterVariable)
};

} // namespace varnel
