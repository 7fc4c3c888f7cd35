#pragma once

#include "Engine/Cameras/Spline.h"

namespace varnel {

/// Rebuilds a spline between two points in one of four shapes, for the dolly camera. Each shape clears the spline
/// first; without a container it does nothing.
class CameraSplineBuilder : public Component {
public:
    Vec3 _pointA = kZero;
    Vec3 _pointB = kZero;

    /// A loop through A, B and a point to either side of their middle, with wide tangents.
    void SetupSpline1();
    /// A half circle from A to B, bulging to one side.
    void SetupSpline2();
    /// A rounder half circle through five points.
    void SetupSpline3();
    /// The horizontal circle whose diameter is AB.
    void CreatePerfectCircle();

private:
    /// Side direction (not normalised), half the distance, and the middle of AB.
    struct Frame {
        Vec3 side;
        float halfLength;
        Vec3 middle;
    };
    [[nodiscard]] Frame FrameOfPoints() const;
    /// Empty when there is no container.
    Spline* Cleared();

    Handle<SplineContainer> _splineContainer;

    VARNEL_CLASS(CameraSplineBuilder, Component, _pointA, _pointB, _splineContainer, SetupSpline1, SetupSpline2,
                 SetupSpline3, CreatePerfectCircle)
};

} // namespace varnel
