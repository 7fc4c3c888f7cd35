#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Broken leaves a knot's tangents as they are; Continuous puts the incoming one in line with the outgoing one;
/// AutoSmooth ignores both and heads from the previous knot to the next.
VARNEL_DEFINE_ENUM(TangentMode, Broken, Continuous, AutoSmooth)

struct BezierKnot {
    Vec3 position = kZero;
    /// Offsets from the position, turned by the rotation.
    Vec3 tangentIn = kZero;
    Vec3 tangentOut = kZero;
    Quat rotation = kIdentity;
    TangentMode mode = TangentMode::Broken;

    VARNEL_RECORD(BezierKnot, position, tangentIn, tangentOut, rotation, mode)
};

/// A chain of cubic curves through its knots.
struct Spline {
    std::vector<BezierKnot> knots;
    bool isClosed = false;

    void SetTangentMode(TangentMode mode);
    [[nodiscard]] float GetLength() const;
    /// The point at that share of the length, clamped to 0..1. The origin when there are no knots.
    [[nodiscard]] Vec3 Evaluate(float t) const;

    VARNEL_RECORD(Spline, knots, isClosed)
};

/// A spline in its object's space.
class SplineContainer : public Component {
public:
    Spline spline;

    [[nodiscard]] Vec3 EvaluatePosition(float t) const { return Owner().TransformPoint(spline.Evaluate(t)); }

    VARNEL_CLASS(SplineContainer, Component, spline)
};

/// Beside a VirtualCamera: carries it along a spline, facing the way ahead unless the camera has something to look at.
class SplineDolly : public Component {
public:
    Handle<SplineContainer> track;
    /// The share of the track's length, 0..1.
    float cameraPosition = 0;

    /// Does nothing without a track that has knots.
    void Place();

    VARNEL_CLASS(SplineDolly, Component, track, cameraPosition)
};

} // namespace varnel
