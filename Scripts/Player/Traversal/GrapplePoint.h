#pragma once

#include "Engine/Physics/Collider.h"
#include "Scripts/Environment/City/IGrapple.h"

namespace varnel {

/// A ledge, beam or rail to grapple to and walk along: its box collider on the "GrapplePoint" layer, and the world
/// axis it runs along.
class GrapplePoint : public Component, public IGrapple {
public:
    [[nodiscard]] SceneObject& transform() const override { return Owner(); }
    [[nodiscard]] GrapplePointDirection AxisDirection() const override { return _axisDirection; }
    /// World x for `X`, world z for `Z`, the zero vector for the others.
    [[nodiscard]] Vec3 GetAxisDirectionVector() const;

    /// Fits the box collider to the renderers, measured unrotated, puts the object on the "GrapplePoint" layer and
    /// sets the axis from the shape. Without a box collider it logs an error and changes nothing.
    void Setup();
    /// `X` when the bounds, as the object is turned now, are longer along x than along z; else `Z`.
    void DetermineAxisDirection();

    Handle<BoxCollider> _boxCollider;
    GrapplePointDirection _axisDirection = GrapplePointDirection::None;

private:
    void OnDrawGizmos() override;

    VARNEL_CLASS(GrapplePoint, Component, _boxCollider, _axisDirection, Setup, DetermineAxisDirection)
};

} // namespace varnel
